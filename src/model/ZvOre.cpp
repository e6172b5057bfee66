/*
 * The kind is an offset into consecutive name texts, while pictures count from 1, so kind 0 shows
 * o01.png.
 */
#include "model/ZvOre.h"

#include "core/Format.h"
#include "core/Tables.h"

std::string ZvOre::getName() const {
    return ZvFunc::getDataEnv(Text::oreFirst + m_nOreId);
}

std::string ZvOre::getImage() const {
    return ZvFunc::format("o%02d.png", std::int64_t{m_nOreId} + 1);
}
