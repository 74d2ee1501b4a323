// Walks whole runs of the trick and makes each of their reads and writes fail
// in turn, the way a terminal, a pipe or a full disk can.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/read_place.h"
#include "console/scripted_streams.h"
#include "grid/scripted_random.h"
#include "trick/program.h"
#include "trick/scripted_run.h"

namespace column_trick {
namespace {

TFaultPlan PlanOf(TFaultPlan::TFault fault, std::size_t at, TStreamResult result = {}) {
  TFaultPlan plan;
  plan.Fault = fault;
  plan.At = at;
  plan.Result = result;
  return plan;
}

TStreamResult Failed(int number) { return TStreamResult::Failure(TStreamResult::Failed, number); }
const TStreamResult kInterrupted = TStreamResult::Failure(TStreamResult::Interrupted);
const TFixedReportLocale kLocale("column-trick", TCharset::Utf8);

// A user's run with one refused answer: typed, so every byte is a read of its
// own, or piped, so all of it comes in the first read and the output goes out
// at the start and at the end.
struct TWalk {
  std::string_view Name;
  std::string Input;
  std::size_t Chunk;
  // The step that reads each input line.
  std::vector<TReadPlace> PlaceOfLine;
};

const std::vector<TReadPlace> kPlacesOfUserRun = {
    kPlaceStart,     kPlaceQuestion1, kPlaceQuestion1, kPlaceQuestion2,
    kPlaceQuestion3, kPlaceReveal,    kPlaceClosing,
};
const TWalk kWalks[] = {
    {"typed", "\n0\n2\n2\n2\n\n\n", 1, kPlacesOfUserRun},
    {"piped", "\n0\n2\n2\n2\n\n\n", SIZE_MAX, kPlacesOfUserRun},
};

// Where a call of a clean run stands: the bytes moved before it, and the step
// a failure there is reported against. A write goes out just before the read
// that waits for the user, so it belongs to that read's step, or to the end of
// the run when no read follows.
struct TCallPoint {
  std::size_t Written = 0;
  std::size_t Delivered = 0;
  TReadPlace Place = kPlaceEnd;
};

std::vector<TCallPoint> CallPoints(const TWalk& walk, const std::vector<TFaultPlan::TCall>& log) {
  std::vector<TCallPoint> points(log.size());
  std::size_t written = 0;
  std::size_t delivered = 0;
  for (std::size_t i = 0; i < log.size(); ++i) {
    points[i].Written = written;
    points[i].Delivered = delivered;
    (log[i].IsRead ? delivered : written) += log[i].Result.Bytes;
  }
  TReadPlace next = kPlaceEnd;
  for (std::size_t i = log.size(); i-- > 0;) {
    if (log[i].IsRead) {
      const auto line = std::count(
          walk.Input.begin(), walk.Input.begin() + static_cast<long>(points[i].Delivered), '\n');
      next = walk.PlaceOfLine.at(static_cast<std::size_t>(line));
    }
    points[i].Place = next;
  }
  return points;
}

TEST(FaultInjection, EveryFailingReadOrWriteEndsTheRunWithOneReportAndNothingAfter) {
  const struct {
    TStreamResult Failure;
    std::string_view Message;
  } errors[] = {
      {Failed(5), "Erreur E/S 5"},
      {TStreamResult::Failure(TStreamResult::AccessDenied, 13), "Accès au fichier refusé"},
      {Failed(232), "Erreur E/S 232"},
      {TStreamResult::Failure(TStreamResult::EndOfInput), ""},
      // A read of nothing is the end of the stream; a write that takes
      // nothing cannot be retried for ever.
      {TStreamResult::Of(0), "Erreur E/S 0"},
  };
  for (const TWalk& walk : kWalks) {
    const TScriptedRun clean = PlayScript(walk.Input, walk.Chunk);
    ASSERT_EQ(clean.Status, 0) << walk.Name;
    ASSERT_EQ(clean.Err, "");
    const std::vector<TCallPoint> points = CallPoints(walk, clean.Log);
    ASSERT_GT(points.size(), 2u);

    for (std::size_t at = 0; at < points.size(); ++at) {
      const bool isRead = clean.Log[at].IsRead;
      const TCallPoint& point = points[at];
      for (const auto& error : errors) {
        SCOPED_TRACE(std::string(walk.Name) + ": " + (isRead ? "read" : "write") + " call " +
                     std::to_string(at) + " fails with " + std::string(error.Message));
        // Only a read can end the input.
        if (!isRead && error.Failure.Kind == TStreamResult::EndOfInput) continue;
        const TScriptedRun run =
            PlayScript(walk.Input, walk.Chunk, PlanOf(TFaultPlan::Replace, at, error.Failure));
        const bool endsInput = isRead && (error.Failure.Kind == TStreamResult::EndOfInput ||
                                          error.Failure.Kind == TStreamResult::Moved);
        if (endsInput) {
          // The writer of the pipe has gone: the same as input ending there.
          const TScriptedRun cut = PlayScript(walk.Input.substr(0, point.Delivered), walk.Chunk);
          EXPECT_EQ(run.Status, cut.Status);
          // Input ending is a normal end only at the waits after the reveal;
          // at the third question it depends on whether the answer was read.
          if (point.Place != kPlaceQuestion3) {
            EXPECT_EQ(run.Status == 0, point.Place == kPlaceReveal || point.Place == kPlaceClosing);
          }
          EXPECT_EQ(run.Out, cut.Out);
          EXPECT_EQ(run.Err, cut.Err);
          EXPECT_TRUE(std::none_of(run.Log.begin() + static_cast<long>(at) + 1, run.Log.end(),
                                   [](const TFaultPlan::TCall& call) { return call.IsRead; }))
              << "input is not read again after its end";
          continue;
        }
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, clean.Out.substr(0, point.Written));
        EXPECT_EQ(run.Err, Report(point.Place, error.Message));
        EXPECT_EQ(run.ErrWrites, 1);
        EXPECT_EQ(run.Log.size(), at + 1) << "no read or write after the failure";
      }
    }
  }
}

TEST(FaultInjection, InterruptedCallsAreRetriedAndShortWritesCompleted) {
  for (const TWalk& walk : kWalks) {
    const TScriptedRun clean = PlayScript(walk.Input, walk.Chunk);
    ASSERT_EQ(clean.Status, 0) << walk.Name;
    for (std::size_t at = 0; at < clean.Log.size(); ++at) {
      const bool isRead = clean.Log[at].IsRead;
      SCOPED_TRACE(std::string(walk.Name) + ": " + (isRead ? "read" : "write") + " call " +
                   std::to_string(at));
      const TScriptedRun interrupted =
          PlayScript(walk.Input, walk.Chunk, PlanOf(TFaultPlan::Replace, at, kInterrupted));
      ASSERT_EQ(interrupted.Log.at(at).Result.Kind, TStreamResult::Interrupted);
      EXPECT_EQ(interrupted.Status, 0);
      EXPECT_EQ(interrupted.Out, clean.Out);
      EXPECT_EQ(interrupted.Err, "");
      EXPECT_EQ(interrupted.Log.size(), clean.Log.size() + 1) << "only the interrupted call again";
      if (isRead) continue;

      const TScriptedRun shortened =
          PlayScript(walk.Input, walk.Chunk, PlanOf(TFaultPlan::ShortWrite, at));
      ASSERT_LT(shortened.Log.at(at).Result.Bytes, clean.Log[at].Result.Bytes);
      EXPECT_EQ(shortened.Status, 0);
      EXPECT_EQ(shortened.Out, clean.Out);
      EXPECT_EQ(shortened.Log.size(), clean.Log.size() + 1) << "one more write for the rest";
    }
  }
}

TEST(FaultInjection, AWriteOfFilledUpOutputFailsAtTheQuestionThatFilledIt) {
  // So many refused answers in one piped read that the re-prompts fill the
  // output buffer while the first question is still being asked.
  std::string input = "\n";
  for (int i = 0; i < 400; ++i) input += "0\n";
  input += "2\n2\n2\n\n\n";
  const TScriptedRun clean = PlayScript(input, SIZE_MAX);
  ASSERT_EQ(clean.Status, 0);
  // The opening write, the one read, the write of the filled buffer, the rest.
  ASSERT_EQ(clean.Log.size(), 4u);
  ASSERT_TRUE(clean.Log[1].IsRead);
  ASSERT_FALSE(clean.Log[2].IsRead);

  const TScriptedRun run = PlayScript(input, SIZE_MAX, PlanOf(TFaultPlan::Replace, 2, Failed(5)));
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, clean.Out.substr(0, clean.Log[0].Result.Bytes));
  EXPECT_EQ(run.Err, Report(kPlaceQuestion1, "Erreur E/S 5"));
  EXPECT_EQ(run.Log.size(), 3u) << "no read or write after the failure";
}

TEST(FaultInjection, AFailingWriteOfPendingOutputBeforeTheReportLeavesTheReport) {
  // All input in one read: the grid, the question and the re-prompt are still
  // pending when the answer that is not a number arrives, and writing them
  // out fails.
  const std::string input = "\n0\nabc\n";
  const TScriptedRun clean = PlayScript(input, SIZE_MAX);
  ASSERT_EQ(clean.Status, 1);
  ASSERT_EQ(clean.Log.size(), 3u) << "the opening write, the one read, the pending write";
  ASSERT_TRUE(clean.Out.ends_with("Entrer un choix correct  :  "));
  const std::string report = Report(kPlaceQuestion1, "Saisie numérique incorrecte");
  for (const TStreamResult failure :
       {Failed(5), TStreamResult::Failure(TStreamResult::AccessDenied), TStreamResult::Of(0)}) {
    SCOPED_TRACE(failure.Kind);
    const TScriptedRun run = PlayScript(input, SIZE_MAX, PlanOf(TFaultPlan::Replace, 2, failure));
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, clean.Out.substr(0, clean.Log[0].Result.Bytes));
    EXPECT_EQ(run.Err, report) << "the report names the answer, the first failure";
    EXPECT_EQ(run.Log.size(), 3u) << "the failed write is not tried again";
  }
}

TEST(FaultInjection, ReportGoesOutWholeThroughInterruptionsAndIsDroppedOnFailure) {
  const std::string report = Report(kPlaceQuestion1, "Saisie numérique incorrecte");
  const struct {
    TFaultPlan::TFault Fault;
    TStreamResult Result;
    std::string Err;
  } cases[] = {
      {TFaultPlan::Replace, kInterrupted, report},
      {TFaultPlan::ShortWrite, {}, report},
      {TFaultPlan::Replace, Failed(5), ""},
      {TFaultPlan::Replace, Failed(32), ""},
      {TFaultPlan::Replace, TStreamResult::Of(0), ""},
  };
  for (const auto& c : cases) {
    TScriptedSource input("\nabc\n");
    TCapturingSink out;
    TCapturingSink err;
    TFaultPlan plan = PlanOf(c.Fault, 0, c.Result);
    TFaultySink errors(err, plan);
    TScriptedRandom random;
    EXPECT_EQ(RunProgram({input, out, errors, random, kLocale}), 1);
    EXPECT_EQ(err.Text, c.Err) << c.Result.Kind;
    EXPECT_LE(err.Writes, 2) << "a report that cannot be written is not tried again and again";
    EXPECT_TRUE(out.Text.ends_with("votre numero ?  :  "));
  }
}

}  // namespace
}  // namespace column_trick
