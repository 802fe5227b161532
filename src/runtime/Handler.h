#pragma once

#include "RuntimeError.h"
#include "ScreenSync.h"

#include <exception>
#include <utility>

namespace rt {

// The boundary of one event handler. A run-time error stops the handler at the
// failing statement and is trapped here, so that it never crosses Qt's event
// loop; the program goes on and the user sees nothing. When the outermost
// handler returns, the screen is brought in step with what it set.
template <typename Body>
void RunHandler(Body&& body) noexcept
{
    const HandlerScope scope;
    try {
        std::forward<Body>(body)();
    } catch (const RuntimeError& error) {
        NoteTrappedError(error.code());
    } catch (const std::exception&) {
        NoteTrappedError(ErrorCode::InvalidProcedureCall);
    }
}

// Resume-next mode for one handler's run: each statement is passed in on its
// own, and one that raises a run-time error takes no further effect while the
// handler goes on with the next.
class ResumeNext {
public:
    template <typename Statement>
    void operator()(Statement&& statement) const noexcept
    {
        RunHandler(std::forward<Statement>(statement));
    }
};

} // namespace rt
