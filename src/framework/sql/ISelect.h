/*
 * Gives the SELECT builders their chainable calls. A call with all its arguments passes finished
 * text to an Apply method or stores it in the base, and returns the builder itself. A call without
 * its last argument opens a child node that is given this builder as its parent and reports back
 * through the same Apply methods. Self is the concrete builder, so a chain keeps its full type
 * from one call to the next.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/sql/Scopes.h"
#include "framework/sql/SelectFields.h"
#include "framework/sql/SelectOrderBy.h"
#include "framework/sql/SelectStatement.h"
#include "platform/core/EnumNames.h"

namespace brinehold::sql {

// A forward declaration is enough here, because the combined builder is only named until Combine
// is instantiated.
template <class T>
class SqliteCombineQueryBuilder;

// The names themselves are written into the statement by OrderBy, so they have to remain valid SQL
// keywords.
NAMED_ENUM(OrderType, ASC = 0, DESC = 1);

/// The operations of a SELECT, shared by the root builder, sub-selects and combined queries. They may come in any
/// order. Those without their last argument open a child, whose `End` leads back here.
template <class Self>
class ISelect : public SelectStatement {
public:
    using JoinScope = JoinOrSubQueryExprScope<Self>;
    using Combined = SqliteCombineQueryBuilder<Self>;

    Self& Select(const std::string& tableName, const std::string& asAlias = {}) {
        // Assigned, not appended: a second call replaces the table.
        selectTableToken = Helper::ApplyTableAlias(tableName, asAlias);
        return AsSelf();
    }

    SelectFields<Self>& Fields() { return Open<SelectFields<Self>>(AsSelf()); }
    Self& Fields(const std::vector<std::string>& fields) {
        ApplySelectFields(Sender::Builder, fields);
        return AsSelf();
    }

    // With an expression the join is complete and the chain goes on with this builder. The
    // overload without one returns the scope in which the ON conditions are built. The other kinds
    // of join follow the same pattern.
    Self& LeftJoin(const std::string& tableName, const std::string& asAlias, const std::string& expression) {
        return Join("LEFT JOIN", tableName, asAlias, expression);
    }
    JoinScope& LeftJoin(const std::string& tableName, const std::string& asAlias) {
        return Join("LEFT JOIN", tableName, asAlias);
    }

    Self& RightJoin(const std::string& tableName, const std::string& asAlias, const std::string& expression) {
        return Join("RIGHT JOIN", tableName, asAlias, expression);
    }
    JoinScope& RightJoin(const std::string& tableName, const std::string& asAlias) {
        return Join("RIGHT JOIN", tableName, asAlias);
    }

    Self& InnerJoin(const std::string& tableName, const std::string& asAlias, const std::string& expression) {
        return Join("INNER JOIN", tableName, asAlias, expression);
    }
    JoinScope& InnerJoin(const std::string& tableName, const std::string& asAlias) {
        return Join("INNER JOIN", tableName, asAlias);
    }

    Self& CrossJoin(const std::string& tableName, const std::string& asAlias, const std::string& expression) {
        return Join("CROSS JOIN", tableName, asAlias, expression);
    }
    JoinScope& CrossJoin(const std::string& tableName, const std::string& asAlias) {
        return Join("CROSS JOIN", tableName, asAlias);
    }

    Self& FullOuterJoin(const std::string& tableName, const std::string& asAlias, const std::string& expression) {
        return Join("FULL OUTER JOIN", tableName, asAlias, expression);
    }
    JoinScope& FullOuterJoin(const std::string& tableName, const std::string& asAlias) {
        return Join("FULL OUTER JOIN", tableName, asAlias);
    }

    // Opening the scope adds no condition by itself; the text comes from the child.
    ConditionalExprScope<Self>& Where() { return Open<ConditionalExprScope<Self>>(AsSelf()); }
    Self& Where(const std::vector<std::string>& expressions) {
        for (const std::string& expression : expressions) {
            // Sender::Builder marks text that already has its operator, hence the AND in front of
            // each expression, the first included. No brackets are added here, and an empty list
            // adds nothing.
            ApplyConditionalExpr(Sender::Builder, "AND " + expression);
        }
        return AsSelf();
    }

    SelectGroupBy<Self>& GroupBy() { return Open<SelectGroupBy<Self>>(AsSelf()); }
    // The empty alias makes the helper write the field name alone, without a dot.
    Self& GroupBy(const std::string& fieldName) { return GroupBy("", fieldName); }
    // The alias "t" and the field "id" give "t.id". Each call adds a report of its own, so several
    // fields take several calls.
    Self& GroupBy(const std::string& fieldAlias, const std::string& fieldName) {
        ApplySelectGroupBy(Sender::Builder, Helper::ApplyFieldAlias(fieldName, fieldAlias));
        return AsSelf();
    }

    HavingExprScope<Self>& Having() { return Open<HavingExprScope<Self>>(AsSelf()); }
    Self& Having(const std::vector<std::string>& expressions) {
        for (const std::string& expression : expressions) {
            // As in Where, each expression brings its own AND.
            ApplyHavingExpr(Sender::Builder, "AND " + expression);
        }
        return AsSelf();
    }

    SelectOrderBy<Self>& OrderBy() { return Open<SelectOrderBy<Self>>(AsSelf()); }
    Self& OrderBy(const std::string& fieldName, OrderType orderType) { return OrderBy("", fieldName, orderType); }
    // The alias "t", the field "name" and DESC give "t.name DESC". The direction is always written
    // out, also for ASC.
    Self& OrderBy(const std::string& fieldAlias, const std::string& fieldName, OrderType orderType) {
        ApplySelectOrderBy(Sender::Builder, Helper::ApplyFieldAlias(fieldName, fieldAlias) + " " + EnumName(orderType));
        return AsSelf();
    }

    /// At most `first` rows, after skipping `skip`.
    Self& Limit(int first, int skip = 0) {
        // Both values are overwritten together, so a later call without skip also resets an
        // earlier skip to 0. Neither is checked for being negative.
        limitFirst = first;
        limitSkip = skip;
        return AsSelf();
    }

    /// A builder combines with one other query; a second throws.
    Combined& Union() { return Combine("UNION"); }
    Combined& UnionAll() { return Combine("UNION ALL"); }
    Combined& Except() { return Combine("EXCEPT"); }
    // The method's name differs from the keyword that it writes, which is INTERSECT.
    Combined& Intercept() { return Combine("INTERSECT"); }

private:
    // Holds only while Self derives from ISelect<Self>; the cast is not checked at run time.
    Self& AsSelf() { return static_cast<Self&>(*this); }

    // The child gets the head of the join, such as "LEFT JOIN items i", and nothing is reported
    // from here.
    JoinScope& Join(const std::string& joinOpr, const std::string& tableName, const std::string& asAlias) {
        return Open<JoinScope>(AsSelf(), joinOpr + " " + Helper::ApplyTableAlias(tableName, asAlias));
    }

    Self& Join(const std::string& joinOpr, const std::string& tableName, const std::string& asAlias,
               const std::string& expression) {
        const std::string table = Helper::ApplyTableAlias(tableName, asAlias);
        // The table "items" with the alias "i" and the expression "i.id = a.id" gives "LEFT JOIN
        // items i ON (i.id = a.id)". The brackets keep an OR in the expression within the join's
        // condition.
        ApplyJoinOrSubQueryExpr(Sender::Builder, joinOpr + " " + table + " ON (" + expression + ")");
        return AsSelf();
    }

    Combined& Combine(const std::string& keyword) {
        // Opened first, so that this node already owns the other query when CombineWith receives
        // the reference. The caller goes on with that other query, not with this one, until its
        // End.
        Combined& other = Open<Combined>(AsSelf());
        CombineWith(keyword, other);
        return other;
    }
};

}  // namespace brinehold::sql
