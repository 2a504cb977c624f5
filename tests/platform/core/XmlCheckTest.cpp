/*
 * Feeds literal XML texts to the checker and compares the messages it returns. An empty list means
 * the text passes, while a refused text gives messages that begin with the line of the problem.
 * The accepted syntax is gathered in one document, and the refused texts sit in a table beside
 * their exact messages.
 */
#include "platform/core/XmlCheck.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(XmlCheckTest, AWellFormedTextPasses) {
    // The xml: prefix is built into XML and needs no declaration, while xlink: is declared on the
    // outermost element and has to be known inside its child.
    EXPECT_THAT(XmlCheck::Problems(R"(<?xml version="1.0"?>
<!-- a kit -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
  <use xlink:href="#a" xml:space="preserve"/>
  <text>Fish &amp; chips &#38; &#x26; &lt;3</text>
</svg>
)"),
                IsEmpty());
}

TEST(XmlCheckTest, WhatAStrictReaderRefusesIsNamedByItsLine) {
    struct Case {
        std::string text;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {"<svg>\n  <path d=\"M0\" stroke-width=\"14\" stroke-width=\"14\"/>\n</svg>",
         {"line 2: <path> gives the attribute \"stroke-width\" twice"}},
        {"<view>\n<text value=\"Fish & chips\"/></view>",
         {"line 2: the attribute \"value\" holds \"& chips\", which XML does not define; write \"&amp;\""}},
        {"<view><text>&nbsp;</text></view>",
         {"line 1: text holds \"&nbsp\", which XML does not define; write \"&amp;\""}},
        {"<view a=\"1 < 2\"/>", {"line 1: the attribute \"a\" holds a \"<\""}},
        {"<svg><use xlink:href=\"#a\"/></svg>",
         {"line 1: <use> uses the namespace prefix of \"xlink:href\", which is not declared"}},
        {"<a/><b/>", {"line 1: a document holds one outermost element, not 2"}},
        {"<a/> tail", {"line 1: text stands outside the outermost element"}},
    };
    for (const Case& given : cases) {
        EXPECT_EQ(XmlCheck::Problems(given.text), given.problems) << given.text;
    }
    const std::vector<std::string> broken = XmlCheck::Problems("<view>\n<text></view>");
    ASSERT_EQ(broken.size(), 1u);
    // The wording for an unclosed element is left open, but the line has to be 2, where it was
    // opened.
    EXPECT_THAT(broken.front(), testing::StartsWith("line 2: "));
}

}  // namespace
}  // namespace brinehold
