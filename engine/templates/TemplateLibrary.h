#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/templates/Template.h"

namespace engine {

class Resources;

/// The templates that a running game has asked for. Each is read when its first instance is made.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const Resources& resources) : m_resources(resources) {}

    const Template* Find(std::string_view path);
    /// The template's content with its includes and parameters filled in.
    const Props& Read(const std::string& path);

private:
    const Resources& m_resources;
    std::map<std::string, Template, std::less<>> m_templates;
    std::map<std::string, Props, std::less<>> m_contents;
};

}  // namespace engine
