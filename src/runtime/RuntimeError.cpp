/*
 * Builds run-time errors whose message comes from their code, throws them, and keeps one shared
 * record of trapped errors: NoteTrappedError adds one to its count and stores the code, and
 * ResetTrappedErrors clears both.
 */
#include "RuntimeError.h"

#include <string>

namespace rt {

namespace {
ErrorRecord g_record;

std::string Describe(ErrorCode code)
{
    switch (code) {
    case ErrorCode::InvalidProcedureCall: return "Invalid procedure call or argument";
    case ErrorCode::Overflow: return "Overflow";
    case ErrorCode::DivisionByZero: return "Division by zero";
    case ErrorCode::InvalidPropertyValue: return "Invalid property value";
    }
    // Any code value outside the four named ones gets this generic text.
    return "Run-time error";
}
} // namespace

RuntimeError::RuntimeError(ErrorCode code) : std::runtime_error(Describe(code)), code_(code) {}

void Raise(ErrorCode code) { throw RuntimeError(code); }

const ErrorRecord& TrappedErrors() noexcept { return g_record; }

void ResetTrappedErrors() noexcept { g_record = ErrorRecord{}; }

void NoteTrappedError(ErrorCode code) noexcept
{
    ++g_record.count;
    g_record.last = code;
}

} // namespace rt
