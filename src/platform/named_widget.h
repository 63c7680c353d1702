#pragma once

#include <QRect>
#include <QString>

// A control given the objectName tests and style sheets find it by, and the place the window's
// design fixes for it.
template <typename W>
W *named(W *widget, const QString &name, QRect geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}
