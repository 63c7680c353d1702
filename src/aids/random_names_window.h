#pragma once

#include "aids/random_names_view.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The window "随机取名": a person tab and a place tab, each with its result box, a button for a
// new name and one that copies it. The behaviour is the name controller's.
class RandomNamesWindow : public QDialog, public RandomNamesView {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("随机取名");
    // What both result boxes show before the first name.
    static inline const QString kNoNameYet = QStringLiteral("0积分开启本功能");
    static inline const QString kAnotherName = QStringLiteral("太奇葩了，换一个");
    static inline const QString kThisOne = QStringLiteral("就是TA了！");
    static constexpr int kWidth = 582;
    static constexpr int kHeight = 320;

    explicit RandomNamesWindow(QWidget *parent = nullptr);

    QTabWidget *tabs;                  // 高级选择夹2
    // Tab "人物取名"
    QLineEdit *personNameBox;          // 编辑框4
    QPushButton *anotherPersonButton;  // 保存设置8
    QPushButton *copyPersonButton;     // 保存设置9
    // Tab "地点取名"
    QLineEdit *placeNameBox;           // 编辑框5
    QComboBox *suffixChoice;           // 组合框1
    QPushButton *anotherPlaceButton;   // 保存设置13
    QPushButton *copyPlaceButton;      // 保存设置14

    // RandomNamesView
    QString personName() const override;
    void showPersonName(const QString &name) override;
    QString placeName() const override;
    void showPlaceName(const QString &name) override;
    QString chosenSuffix() const override;
    void copyToClipboard(const QString &text) override;

private:
    QWidget *buildPersonTab();
    QWidget *buildPlaceTab();
};
