/*
 * Picks the attribution partner for this launch by weighing the requested id against the one
 * stored earlier. Both ids are first reduced to a known partner, then compared by the
 * effectiveness dates that the adapters declare. Whatever wins a comparison, or the first choice
 * on a fresh installation, is written back, so the next launch starts from it.
 */
#include "analytics/service/AttributionProviderLock.h"

#include "analytics/attribution/AdjustAdapter.h"
#include "analytics/attribution/AppsFlyerAdapter.h"
#include "analytics/service/AnalyticsServiceConsts.h"
#include "framework/logging/Logger.h"
#include "framework/persistence/IPersistencyService.h"

namespace brinehold::AttributionProviderLock {
namespace {

// Unknown ids, the empty string included, become the default instead of failing, so the later
// steps need not handle an invalid id. The origin only labels the log line.
std::string Validated(const std::string& id, const char* origin, const Logger& logger) {
    if (id == AppsFlyerAdapter::ImplementationId || id == AdjustAdapter::ImplementationId) {
        return id;
    }
    const std::string fallback = AnalyticsServiceConsts::DefaultTrackingAttributionImplementation;
    logger.Debug("{0} Tracking Attribution Provider '{1}' is not valid. Using the default '{2}'.", origin, id,
                 fallback);
    return fallback;
}

// An id that belongs to neither adapter gets the Unix epoch, so it ranks as older than a partner
// with a later date.
DateTime EffectivenessDateOf(const std::string& id) {
    if (id == AppsFlyerAdapter::ImplementationId) {
        return AppsFlyerAdapter::EffectivenessDate();
    }
    return id == AdjustAdapter::ImplementationId ? AdjustAdapter::EffectivenessDate() : DateTime::UnixEpoch();
}

// A later date wins without force. If the stored partner dates from day 20 and the requested one
// from day 10, the stored one stays unless forceOlder is set.
std::string Decide(const std::string& requested, const std::string& stored, bool forceOlder, const Logger& logger) {
    const DateTime requestedDate = EffectivenessDateOf(requested);
    const DateTime storedDate = EffectivenessDateOf(stored);
    if (requestedDate > storedDate) {
        logger.Warn("Switching to a newer version of Tracking Attribution Provider from '{0}' to '{1}'", stored,
                    requested);
        return requested;
    }
    if (requestedDate < storedDate && forceOlder) {
        logger.Warn("Forced to use an older version of Tracking Attribution Provider '{0}' over '{1}'.", requested,
                    stored);
        return requested;
    }
    // Equal dates also end here, even with forceOlder, because neither comparison above holds. The
    // stored partner is kept.
    logger.Error(
        "Switching back to an older version of Tracking Attribution Provider as in this case '{0}' over '{1}', cannot "
        "be allowed. Use context to force it, if you really need that.",
        requested, stored);
    return stored;
}

}  // namespace

std::string Choose(const std::string& requestedId, bool forceOlder, IPersistencyService& db, const Logger& logger) {
    std::string active = Validated(requestedId, "Requested", logger);
    if (db.HasKey(PersistenceKey)) {
        const std::string stored = Validated(db.GetString(PersistenceKey), "Database", logger);
        // Agreement needs no comparison of dates and no write.
        if (stored == active) {
            logger.Debug("Using Tracking Attribution Provider '{0}'.", active);
            return active;
        }
        active = Decide(active, stored, forceOlder, logger);
    }
    logger.Debug("Saving Tracking Attribution Provider '{0}' for locking it to use future launches.", active);
    // Reached on the first launch and after every decision, also when the stored partner was kept.
    db.SetString(PersistenceKey, active, /*flush=*/true);
    return active;
}

}  // namespace brinehold::AttributionProviderLock
