// The quantity dialog, in which the player picks how many of something to buy or to use. It checks the number
// and, when buying, the balance. Then it leaves the number in Slot::buyQuantity and closes with Tag::done,
// and the owner sends the request.
#pragma once

#include "model/ZvEqu.h"
#include "ui/Form.h"

/// What is bought, which also decides the currency.
enum class GoodsKind { tool = 0, ore = 2, equipment = 3, kami = 11 };
enum class GoodsUse { buy = 0, use = 1 };

class ZvInputNum : public Form {
public:
    static constexpr int minusTag = 9901;
    static constexpr int plusTag = 9902;

    ZvInputNum();

    // For the owner, before it adds the dialog.

    void setTitleNo(Text title) { m_nTitleNo = title; }
    void setUseFlag(GoodsUse use) { m_nUseFlag = use; }
    void setKindFlag(GoodsKind kind) { m_nKindFlag = kind; }
    void setPrice(int price) { m_nPrice = price; }
    void setMaxNum(int most) { m_nMaxNum = most; }
    void setGoodId(std::string id) { m_strGoodId = std::move(id); }
    void setGoodName(std::string name) { m_strGoodName = std::move(name); }
    void setGoodComment(std::string comment) { m_strGoodComment = std::move(comment); }
    void setEquData(ZvEqu offer) { m_equipment = std::move(offer); }

    /// Lets the number be typed, as well as stepped.
    void setInputable(bool enabled) { m_pNumberBox->setEnabled(enabled); }

private:
    void build() override;
    Label* addRow(Text caption, const Wording& value, Point& cursor, bool visible = true);
    void addNumberRow(Point& cursor);
    void showWearers(Label& value);

    int number() const;
    std::int64_t totalPrice() const { return std::int64_t{number()} * m_nPrice; }
    bool costsDiamonds() const { return m_nKindFlag >= GoodsKind::kami; }
    void step(int by);
    void refresh();
    void onTextChanged() override;
    void setMenuEnabled(bool enabled) override;
    std::optional<Text> objection() const;
    void toOK() override;

    Text m_nTitleNo = Text::buy;
    GoodsUse m_nUseFlag = GoodsUse::buy;
    GoodsKind m_nKindFlag = GoodsKind::tool;
    int m_nPrice = 0;
    int m_nMaxNum = 0;
    std::string m_strGoodId;
    std::string m_strGoodName;
    std::string m_strGoodComment;
    ZvEqu m_equipment;

    EditBox* m_pNumberBox = nullptr;
    MenuItem* m_pBtnMinus = nullptr;
    MenuItem* m_pBtnPlus = nullptr;
    Label* m_pTotalLabel = nullptr;
};
