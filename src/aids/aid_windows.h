#pragma once

#include <QObject>
#include <QPointer>

class PointsTotal;
class HelpWindow;
class Prompter;
class RandomNamesWindow;
class RandomSource;
class ScriptConversionController;
class ScriptConversionWindow;
class QWidget;

// Opens the tool windows of the writing aids without blocking. A window that is already open is
// brought forward (restored when minimised) instead of being opened a second time.
class AidWindows : public QObject {
    Q_OBJECT
public:
    // The windows open over owner, which also owns this object when given.
    AidWindows(PointsTotal &points, Prompter &prompter, RandomSource &random,
               ScriptConversionController &conversion, QWidget *owner = nullptr);

    // "随机取名": a new window shows a person name and a place name at once.
    RandomNamesWindow *openRandomNames();
    // "繁简转换工具".
    ScriptConversionWindow *openScriptConversion();
    // "使用帮助" on a desktop without a browser.
    HelpWindow *openHelp();

    // The windows open now, or nullptr.
    RandomNamesWindow *randomNamesWindow() const;
    ScriptConversionWindow *scriptConversionWindow() const;
    HelpWindow *helpWindow() const;

private:
    PointsTotal &points_;
    Prompter &prompter_;
    RandomSource &random_;
    ScriptConversionController &conversionController_;
    QWidget *owner_;
    QPointer<RandomNamesWindow> randomNames_;
    QPointer<ScriptConversionWindow> conversion_;
    QPointer<HelpWindow> help_;
};
