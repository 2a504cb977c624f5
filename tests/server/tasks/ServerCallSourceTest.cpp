/*
 * Holds the source of a server call to its lifetime: canceled along with the token service or a
 * linked parent, disposed once the call ends. The first test keeps the source in a coroutine frame
 * and ends the call from outside. The second ends the owners by hand, parent first and then the
 * service, while the linked batch is still alive.
 */
#include "server/tasks/ServerCallSource.h"

#include <memory>

#include "platform/async/Task.h"
#include "server/tasks/CancellationTokenService.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using ServerCallSourceTest = ApplicationTest;

/// A server call that waits for its answer, which may fail; `seen` is its source, as the test looks at it.
Task<> Call(CancellationTokenService& tokens, Task<> answer, std::shared_ptr<CancellationTokenSource> seen) {
    const ServerCallSource call(tokens);
    *seen = call.Source();
    co_await answer;
}

TEST_F(ServerCallSourceTest, ACallIsCanceledWithTheOthersWhileItRunsAndItsSourceIsGoneHoweverItEnds) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        CancellationTokenService tokens;
        const TaskCompletionSource<> answer;
        const auto seen = std::make_shared<CancellationTokenSource>();
        // The coroutine has to run up to its first wait inside this call, since the lines below
        // already read the source it stores in `seen`.
        const Task<> call = Call(tokens, answer.GetTask(), seen);
        tokens.AsyncCancelAllActiveTokens().IgnoreFailure();
        EXPECT_TRUE(seen->IsCancellationRequested());
        EXPECT_FALSE(seen->IsDisposed());

        bool releasedFirst = false;
        // Registered before the answer is given, so it records the state at the moment the call
        // completes: the source must be disposed before any continuation runs, on success and on
        // failure alike.
        call.ContinueWith(this, [&](const Task<>&) { releasedFirst = seen->IsDisposed(); });
        if (fails) {
            answer.SetException(Error("The server went away."));
        } else {
            answer.SetResult();
        }
        EXPECT_TRUE(releasedFirst);
        EXPECT_EQ(call.IsFaulted(), fails);
    }
}

TEST_F(ServerCallSourceTest, ABatchIsCanceledWithItsUploadAndATokenServiceThatIsGoneIsLeftAlone) {
    auto tokens = std::make_unique<CancellationTokenService>();
    auto upload = std::make_unique<ServerCallSource>(*tokens);
    const ServerCallSource batch = ServerCallSource::LinkedTo(*upload);
    const CancellationTokenSource uploadSource = upload->Source();
    uploadSource.Cancel();
    EXPECT_TRUE(batch.IsCancellationRequested());
    EXPECT_TRUE(batch.Options().canceller.IsCancellationRequested());

    upload->Release();
    // A second release must do no harm.
    upload->Release();
    EXPECT_TRUE(uploadSource.IsDisposed());
    upload.reset();

    tokens.reset();
    // The batch outlives the service: ending it must not reach for it.
    EXPECT_FALSE(batch.Source().IsDisposed());
}

}  // namespace
}  // namespace brinehold
