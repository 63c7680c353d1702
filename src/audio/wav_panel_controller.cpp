#include "audio/wav_panel_controller.h"

#include "audio/wav_panel_view.h"
#include "audio/wav_player.h"
#include "core/app_context.h"
#include "core/program_caption.h"
#include "core/read_failure_reason.h"
#include "core/prompter.h"
#include "core/sound_system.h"
#include "documents/document_path.h"

#include <QDir>

WavPanelController::WavPanelController(AppContext &context, WavPlayer &player, WavPanelView &panel, QObject *parent)
    : QObject(parent)
    , context_(context)
    , player_(player)
    , panel_(panel)
{
    player_.failed = [this](const QString &path, const QString &reason) {
        context_.prompter.inform(kProgramCaption, playbackFailedMessage(path, reason));
    };
}

QString WavPanelController::notPlayableMessage(const QString &path, const WavFileInfo &info)
{
    QString reason;
    switch (info.problem) {
    case WavFileInfo::Problem::None:
        break;
    case WavFileInfo::Problem::Unreadable:
        reason = readFailureReason(info.readError, info.systemReason);
        break;
    case WavFileInfo::Problem::NotRiffWave:
        reason = QStringLiteral("它不是wav格式的声音文件");
        break;
    case WavFileInfo::Problem::NoFormatBlock:
        reason = QStringLiteral("文件里缺少声音格式的说明");
        break;
    case WavFileInfo::Problem::NoData:
        reason = QStringLiteral("文件里没有声音数据");
        break;
    }
    return QStringLiteral("无法播放“%1”：%2。").arg(QDir::toNativeSeparators(path), reason);
}

QString WavPanelController::playbackFailedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("无法播放“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
}

void WavPanelController::openWav(const QString &path)
{
    // A file that is no WAV is reported and changes nothing: what plays goes on playing.
    const WavFileInfo info = WavFileInfo::read(path);
    if (!info.ok()) {
        context_.prompter.inform(kProgramCaption, notPlayableMessage(path, info));
        return;
    }
    panel_.showPanel(true);
    player_.open(path);
    player_.play(-1);
    state_ = Playing;
    panel_.showFileName(baseTitleOf(path));
    if (!context_.sound.hasOutput() && !toldNoOutput_) {
        toldNoOutput_ = true;
        context_.prompter.inform(kProgramCaption, kNoOutput);
    }
}

void WavPanelController::playOrPause()
{
    if (state_ == Playing) {
        player_.togglePause();
        state_ = Paused;
    } else if (state_ == Paused) {
        player_.play(-1);
        state_ = Playing;
    }
}

void WavPanelController::stopPlayback()
{
    player_.stop();
    player_.close();
    panel_.showPanel(false);
    panel_.showFileName(kNoFileName);
}
