/*
 * Prints a WAV file's header for the wav-info tool command. WavFileInfo::read parses the file
 * once, and its result decides between one error line on err and a field listing on out.
 * problemText turns each parse problem into one English phrase, built from the numbers the header
 * held and the limits WavFileInfo declares. The exit status is 2 for a wrong command line, 1 for a
 * file that is unreadable, malformed or not PCM, and 0 after a listing.
 */
#include "audio/wav_info_tool_command.h"

#include "audio/wav_file_info.h"

namespace {

// Problem::None gives an empty string; runWavInfoCommand calls this only when the info is not ok.
QString problemText(const WavFileInfo &info)
{
    switch (info.problem) {
    case WavFileInfo::Problem::None:
        break;
    // The wording for an unreadable file is what FileReadResult::reason() gives for the error and
    // system reason that WavFileInfo kept.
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
    case WavFileInfo::Problem::BadChannels:
        return QStringLiteral("impossible header: %1 channels (1 to %2 make sense)")
            .arg(info.channels)
            .arg(WavFileInfo::kMostChannels);
    case WavFileInfo::Problem::BadSampleRate:
        return QStringLiteral("impossible header: a sample rate of %1 Hz (1 to %2 make sense)")
            .arg(info.sampleRate)
            .arg(WavFileInfo::kHighestSampleRate);
    case WavFileInfo::Problem::BadBitsPerSample:
        return QStringLiteral("impossible header: %1 bits per sample (PCM has 8, 16, 24 or 32)").arg(info.bitsPerSample);
    case WavFileInfo::Problem::BadBlockAlign:
        // isPcm() picks the sentence: for PCM the block align read is shown beside the one the
        // channels and bits imply, while the other sentence states a block align of 0.
        return info.isPcm() ? QStringLiteral("impossible header: a block align of %1 bytes where %2 channels of %3 bits take %4")
                                  .arg(info.blockAlign)
                                  .arg(info.channels)
                                  .arg(info.bitsPerSample)
                                  .arg(info.expectedBlockAlign())
                            : QStringLiteral("impossible header: a block align of 0 bytes");
    case WavFileInfo::Problem::BadByteRate:
        return info.isPcm() ? QStringLiteral("impossible header: a byte rate of %1 bytes/s where %2 Hz of %3-byte blocks take %4")
                                  .arg(info.byteRate)
                                  .arg(info.sampleRate)
                                  .arg(info.blockAlign)
                                  .arg(info.expectedByteRate())
                            : QStringLiteral("impossible header: a byte rate of 0 bytes/s");
    case WavFileInfo::Problem::BadExtension:
        // extensionComplete separates an extensible block whose valid bits exceed the sample size
        // from one that ends before those fields.
        return info.extensionComplete
            ? QStringLiteral("impossible header: %1 valid bits in %2-bit samples").arg(info.validBitsPerSample).arg(info.bitsPerSample)
            : QStringLiteral("impossible header: the extensible format block is cut short");
    }
    return QString();
}

}  // namespace

int runWavInfoCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Exactly one argument is accepted, and it must not look like an option. A lone "-" passes as
    // a path, because only a dash followed by more characters is refused; "-h" gives the usage
    // line and status 2.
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
    // A file that parses but is not PCM is reported with its format tag, and with the extensible
    // tag also its sub-format tag, so the actual encoding can be told apart.
    if (!info.isPcm()) {
        err << "penmoor-tool wav-info: " << path << ": not PCM (format tag " << info.formatTag;
        if (info.formatTag == WavFileInfo::kExtensibleTag)
            err << ", sub-format " << info.subFormatTag;
        err << ")\n";
        return 1;
    }
    const bool extensible = info.formatTag == WavFileInfo::kExtensibleTag;
    out << (extensible ? "format: PCM (extensible)\n" : "format: PCM\n")
        << "channels: " << info.channels << '\n'
        << "sample rate: " << info.sampleRate << " Hz\n"
        << "byte rate: " << info.byteRate << " bytes/s\n"
        << "block align: " << info.blockAlign << " bytes\n"
        << "bits per sample: " << info.bitsPerSample << '\n';
    if (extensible)
        out << "valid bits per sample: " << info.validBitsPerSample << '\n';
    out << "RIFF length: " << info.riffLength << " bytes\n"
        << "data length: " << info.dataLength << " bytes\n";
    // When the file holds fewer sample bytes than the header claims, both numbers are shown: a
    // header saying 16000 bytes with 12000 present adds a data-in-file line of 12000.
    if (info.dataInFile() < info.dataLength)
        out << "data in file: " << info.dataInFile() << " bytes (the file is cut short)\n";
    // Three decimals give the duration to the millisecond.
    out << "duration: " << QString::number(info.seconds(), 'f', 3) << " s\n";
    return 0;
}
