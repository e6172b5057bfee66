// What the daily sign-in brought: the rewards of the cycle, ticked as far as they are collected, and the
// server's message. It shows what the home's exchange left in the slots, and its one button closes it with
// Tag::closed. It takes neither keys nor other touches.
#pragma once

#include "ui/Panel.h"

class ZvSign : public Panel {
public:
    static constexpr int firstRewardTag = 6001;

    ZvSign();

private:
    void build() override;
    void createTtfMsg();
    void showSignMsg();
    void showSignPresent();
    void createMenu();
};
