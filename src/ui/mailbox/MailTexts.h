#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

class DataProviderSystem;
struct MailTemplateData;
struct RuntimePlayerMessageData;

/// What a letter says, both in the list and when it is open.
namespace MailTexts {

/// A letter kept from an older version may name a template that is gone. It is reported, and then stands for a
/// template without words, icon, reward or command, so that the letter still shows and what it encloses can be taken.
Ref<MailTemplateData> TemplateOf(DataProviderSystem& dataProvider, const RuntimePlayerMessageData& message);

/// Both are empty for a template without words.
std::string Title(const MailTemplateData& letter);
std::string Body(const MailTemplateData& letter);
std::string Date(const RuntimePlayerMessageData& message);

}  // namespace MailTexts

}  // namespace brinehold
