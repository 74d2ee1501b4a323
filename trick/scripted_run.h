// Test helper, for the core's tests and the fuzz targets alike: one whole run
// of the program over scripted streams, and the error report as the user
// reads it. Only tests include it; the program never links it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/error_report.h"
#include "console/read_place.h"
#include "console/scripted_streams.h"
#include "grid/random_index.h"
#include "grid/scripted_random.h"
#include "trick/program.h"

namespace column_trick {

// What a run wrote and how it ended, and what it did with its streams.
struct TScriptedRun {
  int Status = -1;
  std::string Out;
  std::string Err;
  int ErrWrites = 0;
  // The reads of standard input and the writes of standard output, in order.
  std::vector<TFaultPlan::TCall> Log;
  // The bytes of the script handed out, and the reads that asked for them.
  std::size_t Delivered = 0;
  int Reads = 0;
};

// One run with input handed out chunk bytes per read, the report named
// column-trick in UTF-8; plan applies to standard input and output.
inline TScriptedRun PlayScript(const std::string& input, std::size_t chunk, TRandomIndex& random,
                               TFaultPlan plan = {}) {
  TScriptedSource script(input, chunk);
  TCapturingSink out;
  TCapturingSink err;
  TFaultySource source(script, plan);
  TFaultySink sink(out, plan);
  const TFixedReportLocale locale("column-trick", TCharset::Utf8);
  TScriptedRun run;
  run.Status = RunProgram({source, sink, err, random, locale});
  run.Out = out.Text;
  run.Err = err.Text;
  run.ErrWrites = err.Writes;
  run.Log = plan.Log;
  run.Delivered = script.Delivered;
  run.Reads = script.Reads;
  return run;
}

// The same over the zero deal: 1 to 27 in order, column by column.
inline TScriptedRun PlayScript(const std::string& input, std::size_t chunk = SIZE_MAX,
                               TFaultPlan plan = {}) {
  TScriptedRandom zero;
  return PlayScript(input, chunk, zero, std::move(plan));
}

// The report of a failure, with the place's code as it is shown: eight
// hexadecimal digits.
inline std::string Report(std::string_view code, std::string_view message) {
  return "Exception EInOutError dans le module column-trick dans " + std::string(code) + ".\r\n" +
         std::string(message) + ".\r\n\r\n";
}

inline std::string Report(TReadPlace place, std::string_view message) {
  char code[9];
  std::snprintf(code, sizeof code, "%08X", static_cast<unsigned>(place));
  return Report(code, message);
}

}  // namespace column_trick
