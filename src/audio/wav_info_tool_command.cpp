#include "audio/wav_info_tool_command.h"

#include "audio/wav_file_info.h"

namespace {

QString problemText(const WavFileInfo &info)
{
    switch (info.problem) {
    case WavFileInfo::Problem::None:
        break;
    case WavFileInfo::Problem::Unreadable: {
        FileReadResult read;
        read.error = info.readError;
        read.systemReason = info.systemReason;
        return read.reason();
    }
    case WavFileInfo::Problem::NotRiffWave:
        return QStringLiteral("not a WAV file (no RIFF/WAVE header)");
    case WavFileInfo::Problem::NoFormatBlock:
        return QStringLiteral("not a WAV file (no format block before the samples)");
    case WavFileInfo::Problem::NoData:
        return QStringLiteral("not a WAV file (no data chunk)");
    }
    return QString();
}

}  // namespace

int runWavInfoCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1 || (args.at(0).startsWith(u'-') && args.at(0).size() > 1)) {
        err << "usage: penmoor-tool wav-info FILE\n";
        return 2;
    }
    const QString &path = args.at(0);
    const WavFileInfo info = WavFileInfo::read(path);
    if (!info.ok()) {
        err << "penmoor-tool wav-info: " << path << ": " << problemText(info) << '\n';
        return 1;
    }
    if (!info.isPcm()) {
        err << "penmoor-tool wav-info: " << path << ": not PCM (format tag " << info.formatTag << ")\n";
        return 1;
    }
    out << "format: PCM\n"
        << "channels: " << info.channels << '\n'
        << "sample rate: " << info.sampleRate << " Hz\n"
        << "byte rate: " << info.byteRate << " bytes/s\n"
        << "block align: " << info.blockAlign << " bytes\n"
        << "bits per sample: " << info.bitsPerSample << '\n'
        << "RIFF length: " << info.riffLength << " bytes\n"
        << "data length: " << info.dataLength << " bytes\n";
    if (info.dataInFile() < info.dataLength)
        out << "data in file: " << info.dataInFile() << " bytes (the file is cut short)\n";
    out << "duration: " << QString::number(info.seconds(), 'f', 3) << " s\n";
    return 0;
}
