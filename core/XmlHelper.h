#pragma once
// Small helpers to compose XML snippets and read typed values from XML nodes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

class XmlHelper {
public:
    XmlHelper() = delete;

    // "<name>", "</name>"; empty for an empty name.
    static std::string ComposeXmlHead(std::string_view name);
    static std::string ComposeXmlTail(std::string_view name);
    // "<key>value</key>" with the value's markup characters escaped; empty when the
    // key is empty or there is no value.
    static std::string ComposeXml(std::string_view key, std::optional<std::string_view> value);
    static std::string CreateReturnResultString(int errorNum);

    // The inner text of child `key` as a number; 0 when the node or the child is
    // missing. Text that is not such a number throws std::runtime_error.
    static double GetDouble(const pugi::xml_node& node, std::string_view key);
    static std::int64_t GetInt64(const pugi::xml_node& node, std::string_view key);
    static std::int32_t GetInt32(const pugi::xml_node& node, std::string_view key);
    static std::uint32_t GetUInt32(const pugi::xml_node& node, std::string_view key);
    // The inner text of child `key`, or the empty text.
    static std::string GetString(const pugi::xml_node& node, std::string_view key);

    // Null on any failure.
    static std::unique_ptr<pugi::xml_document> GetXmlDocumentByPath(std::string_view xmlPath);
    static std::unique_ptr<pugi::xml_document> GetXmlDocumentByData(std::string_view data);
};
