#pragma once

#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A window's control found by its objectName; a missing one (or a missing window) fails the test
// where it is looked up.
template <typename T = QWidget>
T *control(QWidget *window, const char16_t *name)
{
    T *found = window ? window->findChild<T *>(QString::fromUtf16(name)) : nullptr;
    EXPECT_NE(found, nullptr) << QString::fromUtf16(name).toStdString();
    return found;
}

// Clicks a window's button, found by its objectName.
inline void click(QWidget *window, const char16_t *name)
{
    QPushButton *button = control<QPushButton>(window, name);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}
