#pragma once

#include <string>

namespace brinehold {

struct MailTemplateData;
struct RuntimePlayerMessageData;

/// What a letter says, both in the list and when it is open.
namespace MailTexts {

std::string Title(const MailTemplateData& letter);
std::string Body(const MailTemplateData& letter);
std::string Date(const RuntimePlayerMessageData& message);

}  // namespace MailTexts

}  // namespace brinehold
