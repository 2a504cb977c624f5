/*
 * Answers GET /support with support/help.html as UTF-8 HTML, asking the backend for the content on
 * each request through a captured reference.
 */
#include "backend/support/SupportPage.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<SupportPage> Registration;

}  // namespace

SupportPage::SupportPage(Backend& backend) {
    backend.router.Add("GET", "/support", [&backend](const Request&) {
        return Response{.headers = {{"Content-Type", "text/html; charset=utf-8"}},
                        .body = backend.ReadContent("support/help.html")};
    });
}

}  // namespace brinehold::backend
