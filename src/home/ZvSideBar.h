// The bar at the side of the home: the switches for music and effects, and five buttons that it reports.
#pragma once

#include "home/Bar.h"

class ZvSideBar : public Bar {
public:
    enum Button { home = 9901, infoCentre = 9902, settings = 9904, share = 9905, help = 9906 };

    explicit ZvSideBar(const std::string& picture) : Bar(picture) {}

    void setWinWidth(int points) { m_nWinWidth = points; }
    void setWinHeight(int points) { m_nWinHeight = points; }
    void setTopSpace(int points) { m_nTopSpace = points; }

private:
    void layOut() override;
    /// Returns the bar's top left point.
    Point placeBackground();
    void addToggle(const std::string& stem, bool on, void (*switchTo)(bool on));
    void menuCallback(int tag);

    int m_nWinWidth = 0;
    int m_nWinHeight = 0;
    int m_nTopSpace = 0;
};
