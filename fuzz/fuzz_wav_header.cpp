// Any bytes read as a WAV file's headers: the reader never reads past them, and what it accepts
// makes sense: channels, rate and bits in range, a PCM frame and second of the size its fields
// make, samples that lie within the file as far as it says; what it refuses has a message.
#include "audio/wav_file_info.h"
#include "audio/wav_panel_controller.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const WavFileInfo info = WavFileInfo::parse(input);
    FUZZ_CHECK(info.fileSize == input.size());
    if (!info.ok()) {
        FUZZ_CHECK(!WavPanelController::notPlayableMessage(QStringLiteral("a.wav"), info).isEmpty());
        return 0;
    }
    FUZZ_CHECK(input.startsWith("RIFF") && input.mid(8, 4) == "WAVE");
    FUZZ_CHECK(info.channels >= 1 && info.channels <= WavFileInfo::kMostChannels);
    FUZZ_CHECK(info.sampleRate >= 1 && info.sampleRate <= WavFileInfo::kHighestSampleRate);
    FUZZ_CHECK(info.blockAlign != 0 && info.byteRate != 0);
    if (info.isPcm()) {
        FUZZ_CHECK(info.bitsPerSample == 8 || info.bitsPerSample == 16 || info.bitsPerSample == 24
                   || info.bitsPerSample == 32);
        FUZZ_CHECK(info.blockAlign == info.channels * info.bitsPerSample / 8);
        FUZZ_CHECK(info.byteRate == quint64(info.sampleRate) * info.blockAlign);
    }
    if (info.formatTag == WavFileInfo::kExtensibleTag)
        FUZZ_CHECK(info.extensionComplete && info.validBitsPerSample <= info.bitsPerSample);
    // The samples begin after the RIFF header, a format block and the data chunk's own head.
    FUZZ_CHECK(info.dataOffset >= 12 + 8 + 16 + 8 && info.dataOffset <= input.size());
    FUZZ_CHECK(info.dataInFile() >= 0 && info.dataInFile() <= info.dataLength);
    FUZZ_CHECK(info.dataOffset + info.dataInFile() <= input.size());
    FUZZ_CHECK(std::isfinite(info.seconds()) && info.seconds() >= 0);
    return 0;
}
