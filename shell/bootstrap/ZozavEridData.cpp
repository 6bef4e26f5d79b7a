/*
 * Picks the Chinese or English text on each call, so a language switch shows at the next read.
 */
#include "shell/bootstrap/ZozavEridData.h"

#include "framework/localization/Localization.h"

std::string ZozavEridData::GameName() const { return Localization::Instance().IsChinese() ? name : nameEn; }

std::string ZozavEridData::GameIntroduce() const {
  return Localization::Instance().IsChinese() ? introduce : introduceEn;
}
