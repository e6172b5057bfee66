/*
 * Builds the lines sent to the server, posts them and turns each answer into one outcome.
 * sendRequest() hands its line to post(), which enciphers it. The answer comes back through
 * readResponse() as a ReplyLine, judge() picks the outcome, and finish() calls the handlers unless
 * the line is to be sent again. postLine() uses the same path but skips the judging.
 */
#include "core/Request.h"

#include "core/Cipher.h"
#include "core/Format.h"
#include "core/Setup.h"
#include "core/StringUtil.h"
#include "core/Tables.h"
#include "core/ZvEnv.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <utility>

namespace {

enum class Outcome { success, refused, failed, relogin };

RequestLine credentials() {
    return RequestLine().add(shZvEvn.getStringForKey(EnvKey::email),
                             shZvEvn.getStringForKey(EnvKey::password),
                             shZvEvn.getStringForKey(EnvKey::armyName), Slot::channelNo);
}

ReplyLine readResponse(const std::string& name, const engine::HttpResponse& response, bool emptyLastCounts) {
    if (!name.empty())
        engine::logInfo(ZvFunc::format("%s completed", name));
    engine::logInfo(ZvFunc::format("HTTP Status: %d, tag = %s", response.status, name));
    if (response.succeeded())
        return ReplyLine(ZvFunc::DecodeForHttp(response.body), emptyLastCounts);

    engine::logError("response failed");
    engine::logError(ZvFunc::format("error buffer:%s", response.error));
    // A reply without fields has no code, so judge() treats a failed transfer as Outcome::failed.
    return {};
}

// The order of the tests matters. Relogin comes before the general refusal, so code 8055 without
// onRelogin falls through to onRefused, and without that handler too it becomes a failure that may
// be resent.
Outcome judge(const Request& request, const ReplyLine& reply) {
    if (!reply.hasCode())
        return Outcome::failed;
    if (reply.code() == ResultCode::relogin && request.onRelogin)
        return Outcome::relogin;
    if (reply.code() != ResultCode::success)
        return request.onRefused ? Outcome::refused : Outcome::failed;
    // The field count is tested first, so isComplete is not called with a reply shorter than
    // minFields.
    const bool complete =
        reply.size() >= request.minFields && (!request.isComplete || request.isComplete(reply));
    return complete ? Outcome::success : Outcome::failed;
}

// Calling an empty std::function throws, so a handler that was left out is skipped here.
void callIfSet(const auto& handler, const auto&... arguments) {
    if (handler)
        handler(arguments...);
}

void post(const std::string& name, Text path, const RequestLine& line, ReplyHandler onReply,
          bool emptyLastCounts) {
    engine::director().http().send(
        {.url = ZvFunc::getUrlZV(path),
         .headers = {"Content-Type: application/json; charset=utf-8", "Expect:"},
         .body = ZvFunc::EncodeForHttp(line.text()),
         .tag = name},
        [name, onReply = std::move(onReply), emptyLastCounts](const engine::HttpResponse& response) {
            // The name and the handler are held by the callback itself, so it does not depend on
            // the arguments of post(), which may be gone when the response arrives.
            callIfSet(onReply, readResponse(name, response, emptyLastCounts));
        });
}

void finish(const Request& request, Outcome outcome, const ReplyLine& reply) {
    callIfSet(request.onFinished);
    switch (outcome) {
    case Outcome::success: return callIfSet(request.onSuccess, reply);
    // Called without a test, as is onRelogin below, because judge() gives these two outcomes just
    // when their handlers are set.
    case Outcome::refused: return request.onRefused(reply);
    case Outcome::failed: return callIfSet(request.onFailed, reply);
    case Outcome::relogin: return request.onRelogin();
    }
}

} // namespace

RequestLine RequestLine::sessionHead() {
    return credentials().add(TextSlot::sessionId, ZvFunc::getVerNo());
}

RequestLine RequestLine::languageHead() {
    return credentials().add(ZvFunc::getVerNo(), Slot::languageCode);
}

RequestLine& RequestLine::addDeviceTail() {
    return add(TextSlot::sessionId, TextSlot::deviceSerial, ZvFunc::G_nFmMode, "e");
}

void RequestLine::addField(std::string_view text) {
    // A flag rather than a test for empty text, because an empty first field counts too: "" and
    // then "a" must give "^a".
    if (std::exchange(m_hasFields, true))
        m_text += fieldSeparator;
    m_text += text;
}

ReplyLine::ReplyLine(std::string_view line, bool emptyLastCounts)
    : m_fields(StringUtil::split(line, fieldSeparator)) {
    // The split drops an empty last field. "0^ok^" gives two fields, and a third, empty one is
    // added here if it counts.
    if (emptyLastCounts && line.ends_with(fieldSeparator))
        m_fields.emplace_back();
}

// Returns a reference into this reply, or to a shared empty text for a field out of range, so it
// should not be kept longer than the reply.
const std::string& ReplyLine::text(int field) const {
    return field >= 0 && field < size() ? m_fields[field] : StringUtil::empty;
}

int ReplyLine::number(int field) const {
    return StringUtil::toInt(text(field));
}

std::int64_t ReplyLine::number64(int field) const {
    return StringUtil::toInt64(text(field));
}

bool ReplyLine::hasCode() const {
    // Any page from a proxy deciphers into some fields, and a first one that is no number would read as 0.
    return size() >= 2 && StringUtil::startsWithNumber(text(0));
}

int ReplyLine::code() const {
    return hasCode() ? number(0) : ResultCode::none;
}

void sendRequest(Request request) {
    post(
        request.name, request.path, request.line,
        [request](const ReplyLine& reply) mutable {
            // The callback owns a copy of the request, since post() still reads the original's
            // name, path and line. The exchange clears resend in that copy before it is sent
            // again, so a second failure goes to finish() and cannot loop.
            const Outcome outcome = judge(request, reply);
            if (outcome == Outcome::failed && std::exchange(request.resend, false))
                sendRequest(std::move(request));
            else
                finish(request, outcome, reply);
        },
        request.emptyLastCounts);
}

void postLine(const std::string& name, Text path, const RequestLine& line, ReplyHandler onReply) {
    post(name, path, line, std::move(onReply), false);
}
