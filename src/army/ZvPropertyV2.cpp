#include "army/ZvPropertyV2.h"

ZvPropertyV2::ZvPropertyV2() : Panel({.picture = "mg002.png"}) {}

void ZvPropertyV2::build() {}
