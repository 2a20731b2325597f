#pragma once

#include <string>
#include <utility>

#include "platform/number/PlatformError.h"

namespace vd {

// Why a file could not be read or written, in words both systems share, so that a caller can
// tell the user what to change. The settings files keep their fixed messages ("Cannot open file
// <name>"); the table says the reason in its own words.
enum class TFileFault {
  ffNone,            // no fault
  ffMissing,         // the file, or a folder on its path, does not exist
  ffDenied,          // the user may not read, or write, here
  ffDirectory,       // the name is a folder
  ffNotFile,         // a device, socket or pipe where a file on a disk is needed
  ffReadOnlyFile,    // the file is marked read-only
  ffReadOnlySystem,  // the disk or filesystem takes no writes
  ffNoSpace,         // the disk (or the user's quota) is full
  ffTooLarge,        // larger than the system lets the process write (a file size limit)
  ffClosed,          // a standard stream that the caller closed
  ffPipeClosed,      // the reading end of a pipe went away
  ffDeviceError,     // the device reported an input/output error
  ffNameTooLong,     // the name, or a part of it, is longer than the system takes
  ffNoMemory,        // the system ran out of memory for the call
  ffOther,           // anything else: see TFileProblem::SystemText
};

// A fault and the system's own words for it (its error text, in the system's language).
struct TFileProblem {
  TFileFault Fault = TFileFault::ffNone;
  std::string SystemText;

  bool Failed() const noexcept { return Fault != TFileFault::ffNone; }
};

// The problem an errno value names; ffNone for 0. C libraries of both systems set errno.
TFileProblem FileProblemOfErrno(int error);

// What the file layer throws: the platform's file error with its fixed message, plus the reason.
class EFileError : public EPlatformError {
 public:
  EFileError(const EPlatformError& error, TFileProblem problem)
      : EPlatformError(error), problem_(std::move(problem)) {}

  const TFileProblem& Problem() const noexcept { return problem_; }

 private:
  TFileProblem problem_;
};

}  // namespace vd
