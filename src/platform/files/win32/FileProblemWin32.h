#pragma once

#include <windows.h>

#include "platform/files/FileError.h"

namespace vd {

// The problem a Win32 error code (GetLastError) names; ffNone for ERROR_SUCCESS.
TFileProblem FileProblemOfWin32Error(DWORD error);

// The same for the calling thread's last error.
inline TFileProblem LastFileProblem() { return FileProblemOfWin32Error(::GetLastError()); }

}  // namespace vd
