// SPDX-License-Identifier: MIT
// What is written for others: the page of the history, the status page, the figures.
#include <gmock/gmock.h>

#include "base/errors.h"
#include "history/history_text.h"
#include "report/history_page.h"
#include "report/metrics_text.h"
#include "report/publication.h"
#include "store/site_certificates.h"
#include "store/site_history.h"
#include "store/site_records.h"
#include "support/data_fixture.h"
#include "support/file_bytes.h"
#include "support/hand_timers.h"

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using namespace std::chrono;

class PagesTest : public DataFixture {
 protected:
  PagesTest() {
    for (const char* const url : {"https://me:secret@good.example/a?token=xyz#top", "http://bad.example/<b>"}) {
      const std::string id = std::to_string(sites.addSite());
      folder.execute("update sites set url = '" + std::string(url) +
                     "', active = 1, status = 1, success = 7, failure = 2, tInterval = 10 where idSite = " + id);
    }
    EXPECT_TRUE(history.canBeKept());
    const Moment now = clock.now();
    for (Moment at = now - hours{3}; at <= now; at += minutes{10}) {
      check(1, at, true);
      check(2, at, at < now - hours{1});
    }
    folder.execute("update sites set status = 0 where idSite = 2");
  }

  void check(std::int16_t idSite, Moment at, bool up) {
    Transaction whole(database);
    history.take(idSite, {.check = {at, up, "the \"cause\" of it", milliseconds(120)}, .interval = minutes(10)});
    whole.commit();
  }
  OptionsInForce set(const OptionValues& values) { return OptionsInForce({{kAllSites, values}}); }
  std::string place(const std::string& name) { return folder.path() + "/" + name; }

  SiteHistory history{database};
  SiteRecords sites{database};
  LocalFiles files;
  HandTimers timers{clock};
  Publication publication{history, files, clock, timers, [](const std::function<void()>& action) { action(); }};
};

TEST_F(PagesTest, TheHistoryHasTheWorstFirstWithStripesTimesAndCauses) {
  const std::string page = historyPage(history, clock.now()).whole();
  EXPECT_LT(page.find("bad.example"), page.find("good.example"));
  EXPECT_THAT(page, HasSubstr("http://bad.example/&lt;b&gt;"));
  EXPECT_THAT(page, HasSubstr("the &quot;cause&quot; of it"));
  EXPECT_THAT(page, HasSubstr("66.66 %"));
  EXPECT_THAT(page, HasSubstr("down for 1 h"));
  EXPECT_THAT(page, HasSubstr("median 12"));
  EXPECT_THAT(page, HasSubstr("good.example/a?token=xyz")) << "it is for who has the list";
  EXPECT_THAT(page, Not(HasSubstr("secret")));
  EXPECT_THAT(page, Not(HasSubstr("<script")));
  EXPECT_THAT(page, HasSubstr("prefers-color-scheme"));
}

// So many that they are read piece by piece, and not all have stripes.
TEST_F(PagesTest, OfALongListTheWorstHaveStripesAndTheOthersTheirPercentages) {
  const Moment now = clock.now();
  for (std::int16_t id = 3; id <= 130; ++id) {
    folder.execute("insert into siteRows (idSite, url, active, status, tInterval) values (" + std::to_string(id) +
                   ", 'http://s" + std::to_string(id) + ".example/', 1, 1, 10)");
  }
  Transaction whole(database);
  for (std::int16_t id = 3; id <= 130; ++id) {
    // Down at first, the longer the greater its id.
    for (Moment at = now - minutes(130); at <= now; at += minutes{1}) {
      history.take(id,
                   {.check = {at, at >= now - minutes(130 - id), "cause", milliseconds(id)}, .interval = minutes(10)});
    }
  }
  whole.commit();
  const std::string page = historyPage(history, now).whole();
  const std::string others = page.substr(page.find("<h2>The others</h2>"));
  EXPECT_THAT(page, HasSubstr("130 sites, 1 down, the worst first"));
  EXPECT_LT(page.find("http://bad.example/"), page.find("http://s130.example/"));
  EXPECT_LT(page.find("http://s130.example/"), page.find("http://s129.example/"));
  EXPECT_THAT(others, HasSubstr("http://s13.example/"));
  EXPECT_THAT(others, Not(HasSubstr("http://s100.example/")));
  for (const int id : {5, 27}) {
    const std::string line = others.substr(others.find("http://s" + std::to_string(id) + ".example/"));
    EXPECT_THAT(line.substr(0, line.find("</tr>")), HasSubstr(uptimeText((130.0 - id) * 100 / 130))) << id;
  }
}

TEST_F(PagesTest, TheStatusPageTellsNothingThatIsNotForEverybody) {
  EXPECT_TRUE(publication.write(set({{"statusPage", "public"}})));
  const std::string page = bytesOfFile(place("public/index.html"));
  EXPECT_THAT(page, HasSubstr("1 of 2 is down"));
  EXPECT_THAT(page, HasSubstr("https://good.example/a<"));
  EXPECT_THAT(page, HasSubstr("100.00 %"));
  for (const char* const secret : {"secret", "token", "me@", "cause", "<script"}) {
    EXPECT_THAT(page, Not(HasSubstr(secret)));
  }
  folder.execute("update sites set active = 0 where idSite = 2");
  writeStatusPage(history, files, clock, "public");
  EXPECT_THAT(bytesOfFile(place("public/index.html")), HasSubstr("It is up"));
}

TEST_F(PagesTest, WhatNobodyHasLookedAtForLongIsUnknown) {
  clock.advance(hours{2});
  writeStatusPage(history, files, clock, "public");
  EXPECT_THAT(bytesOfFile(place("public/index.html")), HasSubstr("2 of 2 are unknown"));
}

TEST_F(PagesTest, FiguresHoldNoCredentials) {
  EXPECT_TRUE(publication.write(set({{"metricsFile", place("figures.prom")}})));
  const std::string text = bytesOfFile(place("figures.prom"));
  EXPECT_THAT(text, HasSubstr("tarnwick_site_up{id=\"2\",url=\"http://bad.example/<b>\"} 0\n"));
  EXPECT_THAT(text, HasSubstr("url=\"https://good.example/a?token=xyz#top\",result=\"passed\"} 7\n"));
  EXPECT_THAT(text, Not(HasSubstr("secret")));
}

TEST_F(PagesTest, FiguresTellWhenTheCertificatesEndThatAreLookedAt) {
  const Moment end = clock.now() + days{9};
  SiteCertificates(database).storeCertificate(1, {clock.now() - days{9}, end, "An Authority", {}});
  EXPECT_THAT(metricsText(history).whole(), Not(HasSubstr("certificate_expiry_timestamp_seconds{")));
  folder.execute("insert or replace into siteOptions values (0, 'certificate', '21')");
  const std::string text = metricsText(history).whole();
  EXPECT_THAT(text, HasSubstr("# TYPE tarnwick_site_certificate_expiry_timestamp_seconds gauge\n"
                              "tarnwick_site_certificate_expiry_timestamp_seconds{id=\"1\",url=\"https://good.example/"
                              "a?token=xyz#top\"} " +
                              std::to_string(end.time_since_epoch().count()) + "\n"));
}

TEST_F(PagesTest, WithoutAWishNothingIsReadOrWritten) {
  takeStatements();
  EXPECT_TRUE(publication.write(set({})));
  EXPECT_TRUE(takeStatements().empty());
}

TEST_F(PagesTest, AFileThatCannotBeWrittenIsNamedAndTheOtherIsWritten) {
  const OptionsInForce options = set({{"metricsFile", "nowhere/figures.prom"}, {"statusPage", "public"}});
  EXPECT_THAT(errorOf<FileError>([&] { publication.write(options); }), HasSubstr("nowhere/figures.prom"));
  EXPECT_THAT(bytesOfFile(place("public/index.html")), HasSubstr("1 of 2 is down"));
}

}  // namespace
}  // namespace tarnwick::testing
