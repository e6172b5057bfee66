// The home's small dealings with the server: the daily sign-in, the army's level, tips and chats.
#include "core/Format.h"
#include "core/Tables.h"
#include "core/ZvEnv.h"
#include "home/Residents.h"
#include "home/ZvMyHome.h"
#include "model/Army.h"
#include "model/Prices.h"

using namespace ZvFunc;

namespace {

constexpr int keepersLineTopic = 30;

namespace SignInField {
// These are positions in the reply, not a count. Fields beyond the money may be absent, so the
// handler compares reply.size() with a position before it reads them.
enum : int { money = 2, diamonds = 11, diamondsText = 12, rewards = 15, days = 16, textColour = 17 };
} // namespace SignInField

namespace LevelField {
enum : int { money = 2, level = 4 };
} // namespace LevelField

namespace TipField {
enum : int { element = 2, closeness = 3, money = 4 };
} // namespace TipField

namespace MessageField {
// As the last position plus one, count is 3, the fewest fields that hold a text; getHttpRole2Msg()
// asks for that many.
enum : int { text = 2, count };
} // namespace MessageField

/// The line of the sign-in and of the level-up.
RequestLine armyLine() {
    return RequestLine::sessionHead().add(getTotalExpFromKey(), getMaxDiffExpFromKey(), Slot::languageCode,
                                          TextSlot::deviceSerial, G_nFmMode);
}

// A chat passes 0 as lastSeen, while the keeper's line passes the number stored in the
// onlineHisShowed slot.
RequestLine messageLine(int topic, int lastSeen) {
    return RequestLine::sessionHead().add(topic, lastSeen, getTotalExpFromKey(), getMaxDiffExpFromKey(),
                                          Slot::languageCode);
}

// Shared by offers and refusals, so that both look alike. It sets no buttons; openOffer() adds its
// two afterwards.
Dialog offerDialog(const Wording& text, Color color) {
    return {.picture = PopUpPicture::big,
            .text = text,
            .color = color,
            .fontSize = 25,
            .margins = {20, 20, 10},
            .buttonBottom = 25,
            .depth = ZvMyHome::Depth::offer};
}

} // namespace

// Puts a price to the player and, on yes, calls the offer's send method. That method takes no
// arguments, so whatever it needs, such as m_nOfferNum1, must be stored in the home before the
// offer opens.
void ZvMyHome::openOffer(const PricedOffer& offer) {
    // Money that equals the cost is enough. Nothing is deducted here: the balance changes when the
    // server's reply arrives.
    if (shZvEvn.getIntegerForKey(EnvKey::money) < offer.cost) {
        openNoOffer(offer.tooDear);
        return;
    }
    Dialog dialog = offerDialog(offer.text, {0, 153, 204});
    dialog.buttons = {{offer.accept, Answer::yes}, {offer.decline, Answer::no}};
    // The method pointer is copied into the handler because offer is only a reference and may be
    // gone by the time the player answers.
    dialog.onAnswer = guard([this, send = offer.send](int answer) {
        if (answer == Answer::yes)
            (this->*send)();
        else
            backToMap();
    });
    openDialog(dialog);
}

void ZvMyHome::openNoOffer(const Wording& reason) {
    openDialog(offerDialog(reason, Ink::red));
}

void ZvMyHome::openResult(const Wording& text) {
    openDialog({.text = text, .fontSize = 20, .margins = {10, 20, 5}});
}

// Completes a request with its two unhappy endings, both shown through the same method: a refusal
// in the server's own words, a failure in the given text. It replaces any onRefused and onFailed
// that the caller has set, so only the other handlers are worth filling in.
void ZvMyHome::exchangeShowing(Request request, void (ZvMyHome::*show)(const Wording&), Text failure) {
    request.onRefused = hold([this, show](const ReplyLine& reply) { (this->*show)(reply.serverText()); });
    request.onFailed = hold([this, show, failure] { (this->*show)(failure); });
    exchange(std::move(request));
}

// Takes the new balance, not a difference, and redraws the header so that it does not go on
// showing the old one.
void ZvMyHome::setMoney(int money) {
    shZvEvn.setIntegerForKey(EnvKey::money, money);
    resetHeader(HeadItem::money);
}

void ZvMyHome::signIn() {
    exchangeShowing({.name = "zv_sh_signin",
                     .path = Text::pathSignIn,
                     .line = armyLine(),
                     .onSuccess = hold(&ZvMyHome::onHttpRequestCompletedSignIn)},
                    &ZvMyHome::showSignAnswer);
}

// Books the sign-in's rewards, which come as amounts to add, unlike the balances that setMoney()
// receives. Longer replies carry more: the diamonds need at least 13 fields, and the count of days
// needs 18.
void ZvMyHome::onHttpRequestCompletedSignIn(const ReplyLine& reply) {
    namespace Field = SignInField;
    shZvEvn.plusValueByKey(EnvKey::money, reply.number(Field::money));
    std::string text = format(Text::signInReward, reply.number(Field::money));
    // The test is on the later of the two diamond fields, so it covers both.
    if (reply.size() > Field::diamondsText) {
        shZvEvn.plusValueByKey(EnvKey::diamonds, reply.number(Field::diamonds));
        text += '\n' + reply.text(Field::diamondsText);
    }
    // The days come with 18 fields or more, and the colour only with more than 18.
    const bool countsDays = reply.size() > Field::textColour;
    if (countsDays) {
        setGString(TextSlot::signRewards, reply.text(Field::rewards));
        setGInt(Slot::signDays, reply.number(Field::days));
        setGString(TextSlot::signMsg, text);
    }
    // With 18 fields this is 18 > 18, so the colour stored earlier stays in place.
    if (reply.size() > Field::textColour + 1)
        setGInt(Slot::signMsgColour, reply.number(Field::textColour));
    resetHeader(HeadItem::money);
    resetHeader(HeadItem::diamonds);
    // Saving comes after both sums, so that one write holds the money and the diamonds.
    shZvEvn.saveEnvData();

    // The slot may still hold the days of an earlier reply, so it counts only if this reply has
    // set it.
    if (countsDays && getGInt(Slot::signDays) > 0)
        showSignResult();
    else
        showSignAnswer(text);
}

void ZvMyHome::showSignAnswer(const Wording& text) {
    openNotice(text, NoticeInk::brown);
}

// Offers the next level, not the present one: at level 4 both texts name level 5 and the price is
// armyLevelCost(5). The check against the highest level comes first, so no price is asked for a
// level beyond it.
void ZvMyHome::showArmyLvUp() {
    const int level = shZvEvn.getIntegerForKey(EnvKey::armyLevel);
    if (level >= highestArmyLevel) {
        openNoOffer(Text::armyLevelHighest);
        return;
    }
    m_nOfferNum1 = armyLevelCost(level + 1);
    openOffer({.cost = m_nOfferNum1,
               .text = format(Text::armyLevelOffer, level + 1, m_nOfferNum1),
               .tooDear = format(Text::armyLevelTooDear, level + 1, m_nOfferNum1),
               .accept = Text::armyLevelUp,
               .send = &ZvMyHome::getHttpArmyLevelUp});
}

void ZvMyHome::getHttpArmyLevelUp() {
    exchangeShowing({.name = "zv_sh_levelup",
                     .path = Text::pathArmyLevel,
                     .line = armyLine(),
                     .onSuccess = hold(&ZvMyHome::onHttpRequestCompletedArmyLevelUp)},
                    &ZvMyHome::openResult);
}

// Money and level are taken from the reply and not worked out from the offer, so the home shows
// what the server has booked.
void ZvMyHome::onHttpRequestCompletedArmyLevelUp(const ReplyLine& reply) {
    setMoney(reply.number(LevelField::money));
    shZvEvn.setIntegerForKey(EnvKey::armyLevel, reply.number(LevelField::level));
    resetHeader(HeadItem::armyLevel);
    openResult(format(Text::armyLevelRaised, reply.number(LevelField::level)));
}

// The current scene must have a resident, since the result of the lookup is used without a check.
// A resident without an element gets the grotto's wording, which names only the cost.
void ZvMyHome::askPayTip() {
    const Resident& resident = *residentOfScene(m_nCurScene);
    const std::optional<Text> element = resident.tipElement;
    // The cost is also kept in the member because getHttpPayTip() sends it after the player has
    // agreed.
    const int cost = m_nOfferNum1 = resident.tipCost;
    openOffer(
        {.cost = cost,
         .text = element ? format(Text::tipOffer, *element, cost) : format(Text::tipOfferGrotto, cost),
         .tooDear = element ? format(Text::tipTooDear, *element, cost) : format(Text::tipTooDearGrotto, cost),
         .decline = Text::cancel,
         .send = &ZvMyHome::getHttpPayTip});
}

void ZvMyHome::getHttpPayTip() {
    exchangeShowing({.name = "zv_sh_paytip",
                     .path = Text::pathTip,
                     .line = RequestLine::languageHead().add(m_nOfferNum1, m_nCurScene).addDeviceTail(),
                     .isComplete =
                         [](const ReplyLine& reply) {
                             // The element is checked here because onHttpRequestCompletedPayTip()
                             // uses it to pick a text and to store the closeness, and neither step
                             // checks its range.
                             const int element = reply.number(TipField::element);
                             return reply.size() > TipField::money && element >= 1 && element <= elementCount;
                         },
                     .onSuccess = hold(&ZvMyHome::onHttpRequestCompletedPayTip)},
                    &ZvMyHome::openResult);
}

void ZvMyHome::onHttpRequestCompletedPayTip(const ReplyLine& reply) {
    const int element = reply.number(TipField::element);
    Fu_setCloseValue(element, reply.number(TipField::closeness));
    setMoney(reply.number(TipField::money));
    // Elements count from 1 and the names of the kinds lie in a row: element 1 gives kindFirst
    // itself, element 3 the text two places on.
    openResult(format(Text::tipPaid, Text::kindFirst + (element - 1), reply.number(TipField::closeness)));
}

void ZvMyHome::toChat(int topic) {
    exchange({.name = "zv_sh_msg",
              .path = Text::pathMessage,
              .line = messageLine(topic, 0),
              .onSuccess = hold(&ZvMyHome::onHttpRequestCompletedChat),
              .onFailed = hold([this] { openResult(Text::noAnswer); })});
}

// The answer is spoken by the figure at m_nBossIndex, so that index must still be the one the chat
// was opened for.
void ZvMyHome::onHttpRequestCompletedChat(const ReplyLine& reply) {
    talk(bossAt(m_nBossIndex), reply.text(MessageField::text), After::chat);
}

// Fetches the keeper's line for the tent. No figures are placed from this reply, so the menus are
// resumed from onFinished and not by setRolesWithNetData(), as they are in other scenes.
void ZvMyHome::getHttpRole2Msg() {
    sendRequest({.name = "zv_sh_msg",
                 .path = Text::pathMessage,
                 .line = messageLine(keepersLineTopic, getGInt(Slot::onlineHisShowed)),
                 .minFields = MessageField::count,
                 .onFinished = hold(&ZvMyHome::resumeMenus),
                 .onSuccess = onHttpRequestCompletedRole2Msg});
}

// Only stores the line and touches no member of the home, which is why the request can take this
// static handler without hold().
void ZvMyHome::onHttpRequestCompletedRole2Msg(const ReplyLine& reply) {
    setGString(TextSlot::role2Talk, reply.text(MessageField::text));
}
