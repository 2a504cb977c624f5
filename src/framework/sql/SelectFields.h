/*
 * Builds the columns of a SELECT as a list of finished strings and gives the list to the parent at
 * `End`. Plain fields go straight into the list through `Field`. A function or a CASE opens a
 * child node, which calls back ApplySqliteFunction or ApplyCaseWhenThen when it is completed, and
 * these end in `Field` too. Entries therefore stand in the order of their completion, and a child
 * that is opened but not completed adds none. In `Field`, `Count` and their like, two strings are
 * a name and a result alias; a table alias needs the form with three.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/sql/Helper.h"
#include "framework/sql/QueryNode.h"
#include "framework/sql/SelectCaseWhenThen.h"
#include "framework/sql/SqliteFunctionParams.h"

namespace brinehold::sql {

/// Writes the select list. An operation that returns a `Function` is completed by giving that its main argument, as
/// in `Substr(1, 3).SetField("name")`; the arguments given here are values, never column names.
template <class T>
class SelectFields final : public QueryNode, public ISqliteFunctionParamsDelegate, public ISelectCaseWhenThenDelegate {
public:
    using Function = SqliteAggregateFunctionParams<SelectFields>;
    using OptionalText = std::optional<std::string>;

    explicit SelectFields(T& parent) : parent(parent) {}

    // Each entry of the list is added here. The name is not checked, so a whole expression such as
    // a finished function call can stand in its place.
    SelectFields& Field(const std::string& fieldName, const std::string& asAlias = {}) {
        tokens.push_back(Helper::ApplyAsAlias(fieldName, asAlias));
        return *this;
    }

    SelectFields& Field(const std::string& fieldAlias, const std::string& fieldName, const std::string& asAlias) {
        return Field(Helper::ApplyFieldAlias(fieldName, fieldAlias), asAlias);
    }

    SelectFields& Batch(const std::string& fieldAlias, const std::vector<std::string>& fieldNames) {
        for (const std::string& fieldName : fieldNames) {
            // The empty third argument picks the overload with a table alias. With two strings,
            // fieldAlias would be read as the column and fieldName as its result alias.
            Field(fieldAlias, fieldName, "");
        }
        return *this;
    }

    // Leaves the argument open, so that it can also be a value or a nested IFNULL:
    // Count().SetExpr(1, "n") gives COUNT(1) AS n.
    Function& Count() { return Call("COUNT"); }
    // Opens the call and completes it at once. SetField returns this SelectFields, so the chain
    // goes on with the next column. Sum, Avg, Max and Min below work in the same way.
    SelectFields& Count(const std::string& fieldName, const std::string& asAlias = {}) {
        return Count().SetField(fieldName, asAlias);
    }
    SelectFields& Count(const std::string& fieldAlias, const std::string& fieldName, const std::string& asAlias) {
        return Count().SetField(fieldAlias, fieldName, asAlias);
    }

    Function& Sum() { return Call("SUM"); }
    SelectFields& Sum(const std::string& fieldName, const std::string& asAlias = {}) {
        return Sum().SetField(fieldName, asAlias);
    }
    SelectFields& Sum(const std::string& fieldAlias, const std::string& fieldName, const std::string& asAlias) {
        return Sum().SetField(fieldAlias, fieldName, asAlias);
    }

    // SQL knows DISTINCT as a keyword of SELECT and not as a function, so this entry has to be the
    // first of the list, and it applies to the whole row.
    Function& Distinct() { return Call("DISTINCT"); }
    SelectFields& Distinct(const std::string& fieldName, const std::string& asAlias = {}) {
        return Distinct().SetField(fieldName, asAlias);
    }
    SelectFields& Distinct(const std::string& fieldAlias, const std::string& fieldName, const std::string& asAlias) {
        return Distinct().SetField(fieldAlias, fieldName, asAlias);
    }

    Function& Avg() { return Call("AVG"); }
    SelectFields& Avg(const std::string& fieldName, const std::string& asAlias = {}) {
        return Avg().SetField(fieldName, asAlias);
    }
    SelectFields& Avg(const std::string& fieldAlias, const std::string& fieldName, const std::string& asAlias) {
        return Avg().SetField(fieldAlias, fieldName, asAlias);
    }

    Function& Max() { return Call("MAX"); }
    SelectFields& Max(const std::string& fieldName, const std::string& asAlias = {}) {
        return Max().SetField(fieldName, asAlias);
    }
    SelectFields& Max(const std::string& fieldAlias, const std::string& fieldName, const std::string& asAlias) {
        return Max().SetField(fieldAlias, fieldName, asAlias);
    }

    Function& Min() { return Call("MIN"); }
    SelectFields& Min(const std::string& fieldName, const std::string& asAlias = {}) {
        return Min().SetField(fieldName, asAlias);
    }
    SelectFields& Min(const std::string& fieldAlias, const std::string& fieldName, const std::string& asAlias) {
        return Min().SetField(fieldAlias, fieldName, asAlias);
    }

    // A single argument is the separator here, not the field as in Sum("score"). An empty string
    // given to this form is still passed on as a separator; an empty optional leaves the argument
    // out.
    Function& GroupConcat(const OptionalText& separator) { return CallWithOptional("GROUP_CONCAT", separator); }
    /// In these two an empty separator is none, which gives SQLite's comma.
    SelectFields& GroupConcat(const std::string& fieldName, const std::string& separator,
                              const std::string& asAlias = {}) {
        return GroupConcat(separator.empty() ? OptionalText() : separator).SetField(fieldName, asAlias);
    }
    // This form needs all four strings. Three are read as field, separator and result alias.
    SelectFields& GroupConcat(const std::string& fieldAlias, const std::string& fieldName, const std::string& separator,
                              const std::string& asAlias) {
        return GroupConcat(Helper::ApplyFieldAlias(fieldName, fieldAlias), separator, asAlias);
    }

    // The values follow the main argument: Substr(1, 3).SetField("name") writes SUBSTR(name, 1,
    // 3). SQLite counts positions from 1.
    Function& Substr(int start, int length) { return Call("SUBSTR", {start, length}); }
    // Without chars SQLite strips spaces. With chars it strips whichever of those characters it
    // finds at the ends, not the string as a whole.
    Function& Trim(const OptionalText& chars = {}) { return CallWithOptional("TRIM", chars); }
    Function& Ltrim(const OptionalText& chars = {}) { return CallWithOptional("LTRIM", chars); }
    Function& Rtrim(const OptionalText& chars = {}) { return CallWithOptional("RTRIM", chars); }
    Function& Length() { return Call("LENGTH"); }
    Function& Upper() { return Call("UPPER"); }
    Function& Lower() { return Call("LOWER"); }
    Function& Replace(const Literal& pattern, const Literal& replacement) {
        return Call("REPLACE", {pattern, replacement});
    }
    // The main argument is the text searched in. The result is a position counted from 1, or 0 if
    // substr does not occur.
    Function& Instr(const Literal& substr) { return Call("INSTR", {substr}); }
    // The main argument stands first and the given values are its fallbacks, in order. SQLite
    // wants at least two arguments for COALESCE, so the list must hold at least one value.
    Function& Coalesce(std::vector<Literal> expressions) { return Call("COALESCE", std::move(expressions)); }
    // The value is the right-hand side: IfNull(0).SetField("score") writes IFNULL(score, 0).
    // IfNull on an already opened Function takes a field name instead and nests inside that
    // function.
    Function& IfNull(const Literal& rightExpression) { return Call("IFNULL", {rightExpression}); }
    Function& NullIf(const Literal& rightExpression) { return Call("NULLIF", {rightExpression}); }
    // SQLite applies the modifiers from left to right, so their order can change the result.
    Function& Date(std::vector<Literal> modifiers = {}) { return Call("DATE", std::move(modifiers)); }
    Function& Time(std::vector<Literal> modifiers = {}) { return Call("TIME", std::move(modifiers)); }
    Function& DateTime(std::vector<Literal> modifiers = {}) { return Call("DATETIME", std::move(modifiers)); }
    // SQLite wants the format before the time, so it goes into argumentsBefore and Call cannot be
    // used. Strftime("%Y", {"+1 day"}).SetField("day") writes STRFTIME('%Y', day, '+1 day').
    Function& Strftime(const Literal& format, std::vector<Literal> modifiers = {}) {
        return Open<Function>(*this, FunctionCall{"STRFTIME", {format}, std::move(modifiers)});
    }
    Function& Abs() { return Call("Abs"); }
    Function& Round(int precision) { return Call("Round", {precision}); }
    /// The main argument alone, with no function around it.
    Function& Expr() { return Call(""); }

    // There is no main argument to wait for, so the entry is added at once and the chain stays in
    // this list.
    SelectFields& JulianDay(const std::string& asAlias = {}) { return Field("JulianDay()", asAlias); }
    SelectFields& Random(const std::string& asAlias = {}) { return Field("Random()", asAlias); }

    // K occurs in no parameter, so the caller has to name it: Case<int>("state", "s").When(1,
    // 10).Else(0) writes CASE state WHEN 1 THEN 10 ELSE 0 END AS s.
    template <class K>
    SelectCaseWhenThen<SelectFields, K>& Case(const std::string& fieldName, const std::string& asAlias = {}) {
        return Open<SelectCaseWhenThen<SelectFields, K>>(*this, fieldName, asAlias);
    }

    template <class K>
    SelectCaseWhenThen<SelectFields, K>& Case(const std::string& fieldAlias, const std::string& fieldName,
                                              const std::string& asAlias) {
        return Case<K>(Helper::ApplyFieldAlias(fieldName, fieldAlias), asAlias);
    }

    // Leads back without handing over the list; `End` is the call that delivers it.
    T& Parent() const { return parent; }
    // The list is kept after the handover and a SelectStatement appends what it gets, so a second
    // call would add the same columns again. An empty list adds nothing, and a statement without
    // columns selects *.
    T& End() {
        parent.ApplySelectFields(Sender::Builder, tokens);
        return parent;
    }

    // Called by the child once it has its main argument. The token is already the whole call, so
    // just the result alias is left to add.
    void ApplySqliteFunction(Sender, const std::string& token, const std::string& asAlias) override {
        Field(token, asAlias);
    }
    void ApplyCaseWhenThen(Sender, const std::string& token, const std::string& asAlias) override {
        Field(token, asAlias);
    }

private:
    // The empty braces are argumentsBefore, so the given values are written after the main
    // argument.
    Function& Call(std::string word, std::vector<Literal> arguments = {}) {
        return Open<Function>(*this, FunctionCall{std::move(word), {}, std::move(arguments)});
    }

    // A missing argument must be left out of the call, because SQLite treats an empty or NULL one
    // differently from none.
    Function& CallWithOptional(std::string word, const OptionalText& argument) {
        return argument ? Call(std::move(word), {*argument}) : Call(std::move(word));
    }

    T& parent;
    std::vector<std::string> tokens;
};

}  // namespace brinehold::sql
