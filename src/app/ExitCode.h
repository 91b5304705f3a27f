#pragma once

/// What the process returns; scripts and tests read these numbers.
enum class ExitCode {
  ok = 0,
  failed = 1,  // the run went wrong in a way that is neither the arguments nor the data
  usage = 2,   // bad arguments, with a usage line
  data = 3,    // bad data, with the file and the JSON path
};
