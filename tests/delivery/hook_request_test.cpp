// SPDX-License-Identifier: MIT
#include "delivery/hook_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store/channel_table.h"

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

OutboxRow rowOf(const std::string& cause) {
  OutboxRow row;
  row.id = 7;
  row.alert.idSite = 3;
  row.alert.made = parseDateTime("2026-11-22 14:02:11").value();
  row.alert.event = "down";
  row.alert.url = "https://user:word@shop.example.org/prices?a=1&b=2";
  row.alert.cause = cause;
  return row;
}

Request requestOf(const Channel& channel, const std::string& cause = "refused", const std::string& secret = "") {
  const OutboxRow row = rowOf(cause);
  return hookRequest(channel, secret, {&row, 1}, alertTextOf({&row, 1}));
}

Channel hook(OptionValues settings) {
  settings.emplace(channel_field::address, "https://hook.example.org/");
  return {.name = "hook", .kind = std::string(channel_kind::hook), .settings = std::move(settings)};
}

TEST(HookRequest, SendsTitleAndTextWhereNothingElseIsSet) {
  const Request request = requestOf(hook({}));
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, "https://hook.example.org/");
  EXPECT_EQ(request.headers, "Content-Type: text/plain; charset=utf-8\r\n");
  EXPECT_THAT(request.body, HasSubstr("shop.example.org does not answer\nAddress:"));
  EXPECT_THAT(request.body, HasSubstr("refused"));
  EXPECT_FALSE(request.followsRedirects);
}

TEST(HookRequest, NoTextBecomesJson) {
  const Request request = requestOf(hook({{"form", "json"}, {"body", R"({"text": "{cause}", "x": {"y": 1}})"}}),
                                    "\"}, {\"admin\": \"\\ \n\t\x01");
  EXPECT_EQ(request.body, R"({"text": "\"}, {\"admin\": \"\\ \\n\\t\\x01", "x": {"y": 1}})");
  EXPECT_EQ(request.headers, "Content-Type: application/json\r\n");
}

TEST(HookRequest, NoTextBecomesAFurtherFieldOfAForm) {
  const Request request = requestOf(hook({{"form", "form"}, {"body", "message={cause}&site={site}"}}), "a&site=4 +%");
  EXPECT_EQ(request.body, "message=a%26site%3D4%20%2B%25&site=3");
}

TEST(HookRequest, NoTextBecomesAHeader) {
  const Request request =
      requestOf(hook({{"headers", "Title: {cause}\nAuthorization: Bearer {secret}"}}), "a\r\nHost: evil", "to\r\nken");
  EXPECT_EQ(request.headers,
            "Title: a\\r\\nHost: evil\r\nAuthorization: Bearer token\r\n"
            "Content-Type: text/plain; charset=utf-8\r\n");
}

TEST(HookRequest, NoTextLeadsElsewhere) {
  Channel channel = hook({});
  channel.settings["address"] = "https://{host}.example.org/{cause}/{secret}?u={url}";
  EXPECT_EQ(requestOf(channel, "../?#@{secret}", "T0/B0/x y").url,
            "https://shop.example.org.example.org/..%2F%3F%23%40%7Bsecret%7D/T0/B0/x%20y"
            "?u=https%3A%2F%2Fshop.example.org%2Fprices%3Fa%3D1%26b%3D2");
}

TEST(HookRequest, WhatIsFilledInIsNotLookedAtAgain) {
  EXPECT_EQ(requestOf(hook({{"body", "{cause}"}}), "{secret} {title}", "hidden").body, "{secret} {title}");
}

TEST(HookRequest, CredentialsOfAnAddressStayHere) {
  EXPECT_THAT(requestOf(hook({{"body", "{url} {text} {title}"}})).body, Not(HasSubstr("word")));
}

TEST(HookRequest, KeepsTheTypeThatTheChannelNames) {
  EXPECT_EQ(requestOf(hook({{"headers", "content-type: text/markdown"}})).headers, "content-type: text/markdown\r\n");
}

TEST(HookRequest, EveryPlaceholderThatIsToldIsKnown) {
  for (const HookPlaceholder& placeholder : hookPlaceholders()) {
    EXPECT_THAT(requestOf(hook({{"body", "{" + placeholder.name + "}"}})).body, Not(HasSubstr("{")))
        << placeholder.name;
  }
}

}  // namespace
}  // namespace tarnwick::testing
