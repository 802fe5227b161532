#pragma once

#include <stdexcept>

// Run-time errors of the forms runtime. A failing operation raises one at its
// statement; the handler that ran it stops there (or, in resume-next mode, only
// the statement is skipped). Nothing is ever shown to the user: the last error
// is kept in memory so that tests and a debugger can see what happened.
namespace rt {

enum class ErrorCode : int {
    InvalidProcedureCall = 5,   // an invalid floating-point result
    Overflow = 6,               // 16-bit or 32-bit float range exceeded
    DivisionByZero = 11,
    InvalidPropertyValue = 380, // e.g. a scroll value outside minimum..maximum
};

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(ErrorCode code);
    ErrorCode code() const noexcept { return code_; }

private:
    ErrorCode code_;
};

[[noreturn]] void Raise(ErrorCode code);

// The record of trapped errors: the code of the last one and how many there were.
struct ErrorRecord {
    int count = 0;
    ErrorCode last = ErrorCode::InvalidProcedureCall;
};
const ErrorRecord& TrappedErrors() noexcept;
void ResetTrappedErrors() noexcept;
void NoteTrappedError(ErrorCode code) noexcept;

} // namespace rt
