#include "find/editor_bytes.h"

#include "core/gbk_codec.h"

EditorBytes EditorBytes::of(const QString &text, EditorSelection selection)
{
    const qsizetype start = qBound<qsizetype>(0, qMin(selection.start, selection.end), text.size());
    const qsizetype end = qBound<qsizetype>(start, qMax(selection.start, selection.end), text.size());
    // The encoding is stateless: the three pieces encoded one after another are the whole text's
    // bytes, and their lengths are the selection's offsets.
    const QByteArray before = GbkCodec::encode(QStringView(text).first(start));
    const QByteArray selected = GbkCodec::encode(QStringView(text).sliced(start, end - start));
    EditorBytes bytes;
    bytes.selection = {before.size(), selected.size()};
    bytes.text = before + selected + GbkCodec::encode(QStringView(text).sliced(end));
    return bytes;
}

qsizetype EditorBytes::indexOf(const QByteArray &text, qsizetype byteOffset)
{
    return GbkCodec::decode(QByteArrayView(text).first(qBound<qsizetype>(0, byteOffset, text.size()))).size();
}
