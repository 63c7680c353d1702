/*
 * Runs the WAV panel. openWav checks a file with WavFileInfo before anything plays, then drives
 * WavPlayer and the WavPanelView, and after that the buttons step state_ between Playing and
 * Paused. Messages reach the writer through the context's prompter under the program caption:
 * files that do not parse, failures the player reports later through its failed callback, and a
 * one-time note when the sound system has no output. Both message builders are static and share
 * one sentence shape: the path in native form, then the reason.
 */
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
    // The player keeps this callback, which captures this, so failures the media layer finds after
    // opening are worded like the parse failures.
    player_.failed = [this](const QString &path, PlaybackFailure why) {
        context_.prompter.inform(kProgramCaption, playbackFailedMessage(path, why));
    };
}

QString WavPanelController::notPlayableMessage(const QString &path, const WavFileInfo &info)
{
    QString reason;
    switch (info.problem) {
    case WavFileInfo::Problem::None:
        break;
    case WavFileInfo::Problem::Unreadable:
        // The wording for an unreadable file comes from readFailureReason, fed the error and
        // system reason that WavFileInfo kept.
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
    case WavFileInfo::Problem::BadChannels:
        reason = QStringLiteral("文件头写着%1个声道，应为1到%2个").arg(info.channels).arg(WavFileInfo::kMostChannels);
        break;
    case WavFileInfo::Problem::BadSampleRate:
        reason = QStringLiteral("文件头写着采样率%1Hz，应为1到%2Hz").arg(info.sampleRate).arg(WavFileInfo::kHighestSampleRate);
        break;
    case WavFileInfo::Problem::BadBitsPerSample:
        reason = QStringLiteral("文件头写着每个采样%1位，应为8、16、24或32位").arg(info.bitsPerSample);
        break;
    case WavFileInfo::Problem::BadBlockAlign:
        // For PCM the message gives the block align read and the one the channels and bits imply;
        // for other formats it reports the block align as 0.
        reason = info.isPcm() ? QStringLiteral("文件头写着每帧%1字节，与声道数和采样位数不符（应为%2字节）")
                                    .arg(info.blockAlign)
                                    .arg(info.expectedBlockAlign())
                              : QStringLiteral("文件头写着每帧0字节");
        break;
    case WavFileInfo::Problem::BadByteRate:
        reason = info.isPcm() ? QStringLiteral("文件头写着每秒%1字节，与采样率和每帧字节数不符（应为%2字节）")
                                    .arg(info.byteRate)
                                    .arg(info.expectedByteRate())
                              : QStringLiteral("文件头写着每秒0字节");
        break;
    case WavFileInfo::Problem::BadExtension:
        reason = info.extensionComplete
            ? QStringLiteral("文件头写着有效位数%1，超过了每个采样的%2位").arg(info.validBitsPerSample).arg(info.bitsPerSample)
            : QStringLiteral("文件头的扩展格式说明不完整");
        break;
    }
    // QDir::toNativeSeparators shows the path with the platform's separators, such as backslashes
    // on Windows.
    return QStringLiteral("无法播放“%1”：%2。").arg(QDir::toNativeSeparators(path), reason);
}

QString WavPanelController::playbackFailedMessage(const QString &path, PlaybackFailure why)
{
    QString reason;
    switch (why) {
    case PlaybackFailure::Unreadable:
        reason = QStringLiteral("文件无法读取，或其中的声音数据已损坏");
        break;
    case PlaybackFailure::UnknownFormat:
        reason = QStringLiteral("本机的声音组件不支持这个文件的声音格式");
        break;
    case PlaybackFailure::NoAccess:
        reason = QStringLiteral("没有读取这个文件的权限");
        break;
    case PlaybackFailure::Other:
        reason = QStringLiteral("声音组件播放时出错");
        break;
    }
    return QStringLiteral("无法播放“%1”：%2。").arg(QDir::toNativeSeparators(path), reason);
}

void WavPanelController::openWav(const QString &path)
{
    // A file that is no WAV is reported and changes nothing: what plays goes on playing.
    const WavFileInfo info = WavFileInfo::read(path);
    if (!info.ok()) {
        context_.prompter.inform(kProgramCaption, notPlayableMessage(path, info));
        return;
    }
    // The panel is shown before the file is opened and played. The name is set afterwards, from
    // the file's base title rather than its full path.
    panel_.showPanel(true);
    player_.open(path);
    // play(-1) plays on from where the new playback stands and clears the player's pause toggle,
    // which keeps that toggle in step with state_ becoming Playing.
    player_.play(-1);
    state_ = Playing;
    panel_.showFileName(baseTitleOf(path));
    // The no-output note is given at most once per controller, on the first WAV opened while the
    // sound system reports no output; playback goes ahead all the same.
    if (!context_.sound.hasOutput() && !toldNoOutput_) {
        toldNoOutput_ = true;
        context_.prompter.inform(kProgramCaption, kNoOutput);
    }
}

void WavPanelController::playOrPause()
{
    // Pausing goes through togglePause and resuming through play(-1). In state Nothing a press
    // does nothing.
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
    // Stop first, then close, which drops the playback and its path. The hidden panel goes back to
    // the not-opened name.
    player_.stop();
    player_.close();
    panel_.showPanel(false);
    panel_.showFileName(kNoFileName);
}
