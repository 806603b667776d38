// SPDX-License-Identifier: MIT
// The report of a month: every figure is counted once more from the rows of the hours and the outages.
#include <gmock/gmock.h>

#include <random>

#include "report/month_figures.h"
#include "report/month_page.h"
#include "report/month_tables.h"
#include "store/site_certificates.h"
#include "store/site_records.h"
#include "support/data_fixture.h"
#include "support/time_zone.h"

namespace tarnwick::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using namespace std::chrono;

Moment utc(const char* text) { return Moment(parseDateTime(text)->time_since_epoch()); }
std::string number(Moment moment) { return std::to_string(moment.time_since_epoch().count()); }

// A zone in which October 2026 has a day of 25 hours: 745 in all.
class MonthReportTest : public DataFixture {
 protected:
  static constexpr seconds kOctober = hours(745);

  void SetUp() override {
    if (!TimeZone::canBeSet) {
      GTEST_SKIP() << "There a process has the zone of its system.";
    }
    for (const char* const url : {"https://me:secret@a.example/<b>", "http://b.example/", "http://c.example/"}) {
      folder.execute("update sites set url = '" + std::string(url) +
                     "', active = 1, tInterval = 20 where idSite = " + std::to_string(sites.addSite()));
    }
    folder.execute("insert or replace into siteOptions values (0, 'history', 'on')");
    ASSERT_TRUE(history.canBeKept());
  }

  void check(std::int16_t idSite, Moment at, bool up, int took = 100, std::vector<Stretch> planned = {}) {
    Transaction whole(database);
    history.take(idSite, {.check = {at, up, "cause of " + number(at), milliseconds(took)},
                          .interval = minutes(20),
                          .planned = [planned](Stretch) { return planned; }});
    whole.commit();
  }
  /// Five weeks and more as they come: failures, gaps in which nobody looked, pauses.
  void makeUp(std::int16_t idSite, unsigned seed) {
    std::mt19937 random(seed);
    const auto chance = [&](unsigned of) { return random() % of == 0; };
    bool up = true;
    for (Moment at = utc("2026-09-20 00:00:00"); at < utc("2026-11-05 00:00:00");) {
      up = chance(12) ? !up : up;
      check(idSite, at, up, 20 + static_cast<int>(random() % 3000),
            chance(9) ? std::vector<Stretch>{{at - minutes(9), at - minutes(4)}} : std::vector<Stretch>{});
      at += chance(40) ? minutes(20 + random() % 3000) : seconds(1100 + random() % 200);
    }
  }
  void makeUpAll() {
    makeUp(1, 1);
    makeUp(2, 2);
    clock.setLocal(localTimeAt(utc("2026-11-05 00:00:00")));
  }
  MonthReport report() { return monthReport(history, october, clock.now()); }

  struct Recount {
    TimeSum sum;
    std::int64_t outages = 0;
    seconds inOutages{0};
  };
  /// From the rows of the tables alone.
  Recount recount(std::int64_t idSite) {
    Recount all;
    const std::string own = " where idSite = " + std::to_string(idSite);
    const auto hoursOf = database.query("select up, unknown, checks, msSum, msMax, buckets from hours" + own +
                                        " and hour >= " + number(october) + " and hour < " + number(november));
    for (; !hoursOf->eof(); hoursOf->moveNext()) {
      const auto field = [&](std::size_t i) { return hoursOf->field(i).toInt64(); };
      all.sum.up += seconds(field(0));
      all.sum.down += seconds(3600 - field(0) - field(1));
      all.sum.checks += field(2);
      all.sum.tookInAll += milliseconds(field(3));
      all.sum.slowest = std::max(all.sum.slowest, milliseconds(field(4)));
      all.sum.latency.add(Latency::unpacked(hoursOf->field(std::size_t{5}).toText()));
    }
    const auto outages = database.query("select began, ended from outages" + own);
    for (; !outages->eof(); outages->moveNext()) {
      const std::int64_t from = october.time_since_epoch().count();
      const std::int64_t until = november.time_since_epoch().count();
      const std::int64_t began = outages->field(std::size_t{0}).toInt64();
      const SqlValue end = outages->field(std::size_t{1});
      const std::int64_t ended = end.isNull() ? until : end.toInt64();
      if (began < until && (ended > from || began >= from)) {
        ++all.outages;
        all.inOutages += seconds(std::min(ended, until) - std::max(began, from));
      }
    }
    return all;
  }
  static const MonthOfSite& of(const MonthReport& report, std::int64_t idSite) {
    return *std::ranges::find_if(report.sites, [&](const MonthOfSite& month) { return month.site.idSite == idSite; });
  }

  const TimeZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
  const Moment october = utc("2026-09-30 22:00:00");
  const Moment november = utc("2026-10-31 23:00:00");
  SiteHistory history{database};
  SiteRecords sites{database};
};

TEST_F(MonthReportTest, EveryFigureIsThatOfTheRows) {
  makeUpAll();
  const MonthReport made = report();
  EXPECT_EQ(made.time.from, october);
  EXPECT_EQ(made.time.until, november);
  Recount all;
  seconds unknown{0};
  for (const std::int64_t id : {1, 2, 3}) {
    const MonthOfSite& month = of(made, id);
    const Recount own = recount(id);
    EXPECT_EQ(month.sum, own.sum) << id;
    EXPECT_EQ(month.outages, own.outages) << id;
    EXPECT_EQ(month.inOutages, own.inOutages) << id;
    EXPECT_EQ(month.sum.up + month.sum.down + month.unknown, kOctober) << id;
    all.sum.add(own.sum);
    all.outages += own.outages;
    all.inOutages += own.inOutages;
    unknown += kOctober - own.sum.known();
  }
  EXPECT_EQ(made.all.sum, all.sum);
  EXPECT_EQ(made.all.outages, all.outages);
  EXPECT_EQ(made.all.inOutages, all.inOutages);
  EXPECT_EQ(made.all.unknown, unknown);
  EXPECT_EQ(made.outages.size(), static_cast<std::size_t>(all.outages));
  EXPECT_GT(all.outages, 10);
  EXPECT_GT(all.sum.down, hours(10));
}

TEST_F(MonthReportTest, TheDaysOfASiteAreThoseOfTheMonth) {
  makeUpAll();
  const MonthReport made = report();
  const PeriodView days = daysOfMonth(history, of(made, 1).site, made);
  EXPECT_EQ(days.cells.size(), 31U);
  EXPECT_EQ(days.lengthOf(24), hours(25));
  EXPECT_EQ(days.whole(), of(made, 1).sum);
}

TEST_F(MonthReportTest, NoFigureChangesWhereTheHoursAreKeptNoLonger) {
  makeUpAll();
  const MonthReport before = report();
  {
    Transaction whole(database);
    std::optional<SiteHistory::HourPlace> place;
    do {
      place = history.thin(place, clock.now());
    } while (place);
    whole.commit();
  }
  EXPECT_EQ(recount(1).sum.checks, 0);
  EXPECT_EQ(report().all.sum, before.all.sum);
  EXPECT_EQ(daysOfMonth(history, of(before, 1).site, before).whole(), of(before, 1).sum);
}

TEST_F(MonthReportTest, WhatTheLatestCheckSaysCountsUpToTheEndOfTheMonth) {
  check(1, november - minutes(30), true);
  check(1, november - minutes(10), false);
  clock.setLocal(localTimeAt(november + minutes(5)));
  const MonthReport made = report();
  EXPECT_EQ(of(made, 1).sum.up, minutes(20));
  EXPECT_EQ(of(made, 1).sum.down, minutes(10));
  EXPECT_EQ(of(made, 1).inOutages, minutes(10));
  check(1, november + minutes(10), true);
  EXPECT_EQ(of(report(), 1).sum.down, minutes(10)) << "the next check changes nothing of it";
}

TEST_F(MonthReportTest, AnOutageCountsAsFarAsItLiesInTheMonth) {
  for (const auto& [began, ended] : std::vector<std::pair<Moment, Moment>>{
           {october - hours(5), october},               // none of it
           {october - hours(2), october + hours(1)},    // an hour
           {october + hours(9), october + hours(9)},    // a moment
           {november - hours(3), november + hours(30)}  // three hours
       }) {
    folder.execute("insert into outages values (2, " + number(began) + ", " + number(ended) + ", 1, 'refused')");
  }
  folder.execute("insert into outages values (99, " + number(october) + ", null, 1, 'of a site that is gone')");
  clock.setLocal(localTimeAt(november + hours(40)));
  const MonthReport made = report();
  EXPECT_EQ(made.all.outages, 3);
  EXPECT_EQ(made.all.inOutages, hours(4));
}

TEST_F(MonthReportTest, ThePresentMonthEndsNow) {
  makeUpAll();
  clock.setLocal(localTimeAt(utc("2026-10-10 22:00:00")));
  const MonthReport made = report();
  EXPECT_FALSE(made.isOver);
  EXPECT_EQ(made.time.until - made.time.from, days(10));
  EXPECT_THAT(monthSentence(made), HasSubstr("October 2026 so far: 3 sites"));
}

TEST_F(MonthReportTest, TheWorstComesFirstAndWhatNobodyKnowsLast) {
  check(1, october + hours(1), true, 50);
  check(1, october + hours(1) + minutes(20), true, 50);
  check(2, october + hours(1), false, 900);
  check(2, october + hours(1) + minutes(20), true, 900);
  clock.setLocal(localTimeAt(november + hours(2)));
  const MonthReport made = report();
  EXPECT_EQ(made.sites[0].site.idSite, 2);
  EXPECT_EQ(made.sites[2].site.idSite, 3);
  EXPECT_EQ(made.sites[2].unknown, kOctober);
  ASSERT_EQ(made.slowest.size(), 2U);
  EXPECT_EQ(made.slowest[0].site.idSite, 2);
  EXPECT_THAT(monthSentence(made), HasSubstr("up 75.00 % of the known time; 1 outage of 20 min; "));
}

TEST_F(MonthReportTest, CertificatesThatEndSoonestComeFirst) {
  folder.execute("insert or replace into siteOptions values (0, 'certificate', '21')");
  clock.setLocal(localTimeAt(november + hours(2)));
  SiteCertificates certificates(database);
  certificates.storeCertificate(1, {october, clock.now() + days(9) + hours(3), "A", {}});
  certificates.storeCertificate(2, {october, clock.now() - hours(3), "A", {}});
  const MonthReport made = report();
  ASSERT_EQ(made.certificates.size(), 2U);
  EXPECT_EQ(made.certificates[0].idSite, 2);
  EXPECT_EQ(made.certificates[0].daysLeft, -1);
  EXPECT_EQ(made.certificates[1].daysLeft, 9);
}

TEST_F(MonthReportTest, ThePageShowsStripesFiguresAndCausesAndHoldsNoCredentials) {
  makeUpAll();
  const std::string page = monthPage(history, report()).whole();
  for (const char* const part :
       {"<h1>October 2026</h1>", "https://a.example/&lt;b&gt;", "class=\"stripe\"", "cause of ", "prefers-color-scheme",
        "The slowest sites", "Outages, the latest first", "2026-10-01 00:00 to 2026-11-01 00:00"}) {
    EXPECT_THAT(page, HasSubstr(part));
  }
  EXPECT_THAT(page, Not(HasSubstr("secret")));
  EXPECT_THAT(page, Not(HasSubstr("<script")));
}

TEST_F(MonthReportTest, TheTablesAgreeWithTheFigures) {
  makeUpAll();
  const MonthReport made = report();
  const std::vector<ReportTable> tables = monthTables(made);
  std::vector<std::string> keys;
  for (const ReportTable& table : tables) {
    keys.push_back(table.key);
    for (const auto& row : table.rows) {
      EXPECT_EQ(row.size(), table.columns.size()) << table.key;
    }
  }
  EXPECT_EQ(keys, monthTableKeys());
  EXPECT_EQ(std::get<std::int64_t>(tables[0].rows[0][7].value), made.all.sum.down.count());
  EXPECT_THAT(monthLines(made, 2), HasSubstr("and 1 more"));
}

TEST_F(MonthReportTest, OfALongListOthersGoOnMeanwhile) {
  makeUpAll();
  folder.execute(
      "with recursive n(i) as (select 4 union all select i + 1 from n where i < 200) insert into sites (idSite, url, "
      "tInterval) select i, 'http://x.example/' || i, 20 from n");
  folder.execute(
      "insert into months select s.idSite, m.month, m.seconds, m.checks, m.up - s.idSite, m.unknown, "
      "m.msSum, m.msMax, m.buckets from sites s, months m where s.idSite > 3 and m.idSite = 1");
  MonthReport made;
  TextInParts reading = readMonthReport(history, made, october, clock.now());
  int parts = 1;
  while (reading.goOn()) {
    ++parts;
  }
  EXPECT_GT(parts, 10);
  ASSERT_EQ(made.sites.size(), 200U);
  for (std::int64_t idSite = 4; idSite <= 200; ++idSite) {
    EXPECT_EQ(of(made, idSite).sum.up, of(made, 1).sum.up - seconds(idSite));
  }
  EXPECT_EQ(made.all.outages, of(made, 1).outages + of(made, 2).outages);
  EXPECT_TRUE(std::ranges::is_sorted(made.outages, std::ranges::greater(),
                                     [](const MonthOutage& one) { return one.outage.began; }));
  TextInParts page = monthPage(history, made);
  for (parts = 1; page.goOn(); ++parts) {
  }
  EXPECT_GT(parts, 100) << "one for each stripe";
}

}  // namespace
}  // namespace tarnwick::testing
