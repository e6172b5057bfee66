/*
 * Builds the request that fetches the equipment masters and items, with both outcomes already tied
 * to the panel. Nothing is sent here: the caller passes the result on.
 */
#include "ui/EquipmentSync.h"

#include "model/Lists.h"
#include "ui/Dialogs.h"

Request equipmentSync(Panel& panel, std::function<void()> onSynced, std::function<void()> onFailed) {
    const auto synced = [onSynced](const ReplyLine& reply) {
        enum { masters = 2, items, closing };
        // As closing is 4, the lists are read only from a reply of at least five fields, from
        // fields 2 and 3.
        if (reply.size() > closing) {
            ZvFunc::readEquM(reply.text(masters));
            ZvFunc::readEquD(reply.text(items));
        }
        onSynced();
    };
    const auto failed = [&panel, onFailed] {
        showDialog(panel, {.picture = PopUpPicture::big,
                           .text = Text::dataUnavailable,
                           .color = {51, 102, 153},
                           .buttons = {{Text::close, Tag::closed}},
                           .onAnswer = panel.guard([&panel] { panel.closeZv(Tag::failed); })});
        // Runs at once, while the message is still open; the panel closes only when the player
        // answers it.
        if (onFailed)
            onFailed();
    };
    return {.name = "zv_sh_equsync",
            .path = Text::pathEquipmentSync,
            .line = RequestLine::languageHead().add(1, 1).addDeviceTail(),
            .onSuccess = panel.hold(synced),
            .onFailed = panel.hold(failed)};
}
