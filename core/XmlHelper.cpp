/*
 * Writes small XML fragments as strings and reads typed values back through pugixml. The number
 * getters follow one path: find the child, gather its text, trim it and parse all of it. A missing
 * child counts as 0, but a child that is present with bad text throws, so callers can tell absent
 * from malformed. The document loaders report failure by a null pointer instead of throwing.
 */
#include "core/XmlHelper.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The result is a view into the caller's characters, so the string behind it must outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Collects text and CDATA in document order, going down into child elements and skipping comments:
// <a>1<b>2</b>3</a> gives "123".
void appendInnerText(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node ch = node.first_child(); ch; ch = ch.next_sibling()) {
        if (ch.type() == pugi::node_pcdata || ch.type() == pugi::node_cdata)
            out += ch.value();
        else if (ch.type() == pugi::node_element)
            appendInnerText(ch, out);
    }
}

std::string innerText(const pugi::xml_node& node) {
    std::string out;
    appendInnerText(node, out);
    return out;
}

pugi::xml_node childOf(const pugi::xml_node& node, std::string_view key) {
    if (!node) return {};
    // The key is copied into a string because pugixml needs a null-terminated name, which a
    // string_view does not promise.
    return node.child(std::string(key).c_str());
}

// The node passed in is the parent, so the message shows the text of the whole record and not just
// the field that failed.
[[noreturn]] void parseFailure(std::string_view why, const pugi::xml_node& node, std::string_view key) {
    throw std::runtime_error(std::string(why) + "\n XML:" + innerText(node) + "\n 字段:" + std::string(key));
}

// Shared by the integer getters; T sets the accepted range. " +42 " is trimmed, loses its plus and
// gives 42, while "12.5" stops at the point and throws.
template <class T>
T parseInteger(const pugi::xml_node& node, std::string_view key) {
    const pugi::xml_node ch = childOf(node, key);
    if (!ch) return 0;
    // Kept in a named local because the view t points into it until parsing ends.
    const std::string text = innerText(ch);
    std::string_view t = trim(text);
    // std::from_chars does not accept a leading plus, so it is dropped first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    T v{};
    const char* last = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data(), last, v);
    if (ec == std::errc::result_out_of_range) parseFailure("value out of range", node, key);
    // Requiring ptr to reach the end rejects trailing characters such as "12abc". An empty element
    // also ends here, unlike a missing one.
    if (ec != std::errc() || ptr != last || t.empty()) parseFailure("not a number", node, key);
    return v;
}

}  // namespace

std::string XmlHelper::ComposeXmlHead(std::string_view name) {
    if (name.empty()) return {};
    return "<" + std::string(name) + ">";
}

std::string XmlHelper::ComposeXmlTail(std::string_view name) {
    if (name.empty()) return {};
    return "</" + std::string(name) + ">";
}

// No value gives an empty string, but an empty value still gives <key></key>. Escaping goes
// character by character in one pass, so the ampersands it adds are not escaped again.
std::string XmlHelper::ComposeXml(std::string_view key, std::optional<std::string_view> value) {
    if (key.empty() || !value) return {};
    std::string escaped;
    for (char c : *value) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c;
        }
    }
    return ComposeXmlHead(key) + escaped + ComposeXmlTail(key);
}

std::string XmlHelper::CreateReturnResultString(int errorNum) {
    return "<Rt><R>" + std::to_string(errorNum) + "</R></Rt>";
}

// Takes the same steps as parseInteger. std::from_chars ignores the locale, so the decimal sign is
// a point, and exponents work: "1.5e3" gives 1500.
double XmlHelper::GetDouble(const pugi::xml_node& node, std::string_view key) {
    const pugi::xml_node ch = childOf(node, key);
    if (!ch) return 0;
    const std::string text = innerText(ch);
    std::string_view t = trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0;
    const char* last = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data(), last, v);
    if (ec == std::errc::result_out_of_range) parseFailure("value out of range", node, key);
    if (ec != std::errc() || ptr != last || t.empty()) parseFailure("not a number", node, key);
    return v;
}

std::int64_t XmlHelper::GetInt64(const pugi::xml_node& node, std::string_view key) {
    return parseInteger<std::int64_t>(node, key);
}

std::int32_t XmlHelper::GetInt32(const pugi::xml_node& node, std::string_view key) {
    return parseInteger<std::int32_t>(node, key);
}

// A minus sign is not valid for an unsigned type, so "-1" throws instead of wrapping round.
std::uint32_t XmlHelper::GetUInt32(const pugi::xml_node& node, std::string_view key) {
    return parseInteger<std::uint32_t>(node, key);
}

// The text is returned untrimmed, unlike in the number getters.
std::string XmlHelper::GetString(const pugi::xml_node& node, std::string_view key) {
    const pugi::xml_node ch = childOf(node, key);
    return ch ? innerText(ch) : std::string();
}

// Blanks around the path are trimmed first, and a path with nothing else gives null without
// touching the disk.
std::unique_ptr<pugi::xml_document> XmlHelper::GetXmlDocumentByPath(std::string_view xmlPath) {
    const std::string path(trim(xmlPath));
    if (path.empty()) return nullptr;
    auto doc = std::make_unique<pugi::xml_document>();
    if (!doc->load_file(path.c_str())) return nullptr;
    return doc;
}

// pugixml's load_buffer works on its own copy, so data need not outlive the call.
std::unique_ptr<pugi::xml_document> XmlHelper::GetXmlDocumentByData(std::string_view data) {
    auto doc = std::make_unique<pugi::xml_document>();
    if (!doc->load_buffer(data.data(), data.size())) return nullptr;
    return doc;
}
