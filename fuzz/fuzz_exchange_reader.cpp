// Any bytes left in the exchange file: a text with a zero byte is refused whole, any other is
// read as GBK only; the text read, sent again as the window sends it, is read as the same text;
// sending bytes from elsewhere gives every line feed its carriage return and nothing else.
#include "fuzz_check.h"
#include "transfer/exchange_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const ExchangeText::Received received = ExchangeText::read(input);
    FUZZ_CHECK(received.zeroByteAt == input.indexOf('\0'));
    if (received.ok()) {
        FUZZ_CHECK(!received.text.contains(QChar(0)));
        const QByteArray sent = ExchangeText::bytesOf(received.text);
        FUZZ_CHECK(!sent.contains('\0'));
        const ExchangeText::Received again = ExchangeText::read(sent);
        FUZZ_CHECK(again.ok() && again.text == received.text);
    } else {
        FUZZ_CHECK(received.text.isEmpty());
    }

    const QByteArray crLf = ExchangeText::withCrLf(input);
    FUZZ_CHECK(crLf.count('\n') == input.count('\n'));
    FUZZ_CHECK(crLf.size() == input.size() + input.count('\n') - input.count("\r\n"));
    FUZZ_CHECK(ExchangeText::withCrLf(crLf) == crLf);
    QByteArray back = crLf;
    back.replace("\r\n", "\n");
    QByteArray plain = input;
    plain.replace("\r\n", "\n");
    FUZZ_CHECK(back == plain);
    return 0;
}
