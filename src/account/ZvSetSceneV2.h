// The settings: the language, the army's password and the player's own address. The last two are saved on the
// server first, and the panel then closes with Tag::done. A new language takes effect at the next start, so
// the game says so and quits.
#pragma once

#include "ui/Form.h"

class ZvSetSceneV2 : public Form {
public:
    ZvSetSceneV2();

private:
    void build() override;
    void addRowCaptions();
    void addLanguageToggle(Point at);
    EditBox* addBoxWithNote(EditBoxDescription box, Text note);
    void setInputable(bool enabled);

    void toOK() override { saveSetting(); }
    void saveSetting();
    int newLanguage() const;
    bool isChanged() const { return isLangChanged() || isPassOrMailChanged(); }
    bool isLangChanged() const;
    bool isPassOrMailChanged() const;
    /// What is wrong with the boxes, if anything.
    std::optional<Text> chkInput() const;
    void toChangePassEmail();
    void getHttpChangePassEmail();
    void onHttpRequestCompletedChangePassEmail();
    void giveBack(const Wording& reason);
    void changeLang();
    void popButtonCallbackChangeLang();

    engine::MenuItemToggle* m_pLangToggle = nullptr;
    EditBox* m_pEditPassword = nullptr;
    EditBox* m_pEditEmail = nullptr;
};
