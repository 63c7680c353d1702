#include "settings/status_tips.h"

#include "core/gbk_codec.h"
#include "core/prompter.h"
#include "settings/settings_model.h"
#include "settings/tip_picker.h"
#include "settings/tip_view.h"

StatusTips::StatusTips(const SettingsModel &choices, TipView &view, Prompter &prompter, TipPicker &picker,
                       QObject *parent)
    : QObject(parent)
    , choices_(choices)
    , view_(view)
    , prompter_(prompter)
    , picker_(picker)
{
}

void StatusTips::showNextTip()
{
    // A kind without an item (-1) makes the picker leave the field alone.
    const int kind = choices_.choices().tipKind;
    // The message is modal; ticks during it find the file already made and ask nothing. The list
    // is read after it closes, so a tip the user just saved shows at once.
    if (picker_.prepare(kind))
        prompter_.inform(TipPicker::firstUseCaption(), TipPicker::firstUseMessage());
    if (const std::optional<QByteArray> tip = picker_.pick(kind))
        view_.showTip(GbkCodec::decode(*tip));
}
