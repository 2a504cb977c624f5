/*
 * Checks that SocketService, on hearing start_game_completed, announces the socket of the current
 * session's connection and then reports no more than the first error raised on it.
 */
#include "server/socket/SocketService.h"

#include "platform/net/game_server/GameServerSocket.h"
#include "server/socket/NkConnection.h"
#include "server/storage/NkStorageInstance.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using SocketServiceTest = GameTest;

TEST_F(SocketServiceTest, AnnouncesTheSocketAndReportsOnlyItsFirstError) {
    const Handle<NkStorageSession> session = NkStorageInstance::CurrentSession();
    session->InitializeNakamaClient(false);
    session->ConnectionInstance = MakeRef<NkConnection>(session);
    const EventRecorder<Ref<GameServerSocket>> ready{"socket_connection_ready"};
    SocketService service;

    service.Receive("start_game_completed");
    // Both errors come before the frames are stepped, so the single report afterwards shows that
    // the second was dropped.
    ready.values.at(0)->receivedError.Raise(std::make_exception_ptr(SocketError("Cut")));
    ready.values.at(0)->receivedError.Raise(std::make_exception_ptr(SocketError("Cut again")));
    StepFrames(2);

    EXPECT_EQ(reports.Take("[PvP] Socket Error."), 1);
}

}  // namespace
}  // namespace brinehold
