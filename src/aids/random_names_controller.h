#pragma once

#include <QObject>
#include <QString>

class PointsTotal;
class Prompter;
class RandomNamesView;
class RandomSource;

// The behaviour of the window "随机取名": each new name passes the points gate first; copying is
// free and copies whatever the box shows.
class RandomNamesController : public QObject {
    Q_OBJECT
public:
    static inline const QString kCopied = QStringLiteral("复制成功");

    RandomNamesController(PointsTotal &points, Prompter &prompter, RandomSource &random, RandomNamesView &view,
                          QObject *parent = nullptr);

    void generatePersonName();
    void generatePlaceName();
    // A new window gets a person name, then a place name (each through the gate).
    void fillNewWindow();
    void copyPersonName();
    void copyPlaceName();

private:
    void copy(const QString &text);

    PointsTotal &points_;
    Prompter &prompter_;
    RandomSource &random_;
    RandomNamesView &view_;
};
