/*
 * Caches templates in two steps: Find only checks that the file exists, and Read expands the
 * content once and keeps it.
 */
#include "engine/templates/TemplateLibrary.h"

#include "engine/resources/Resources.h"
#include "engine/templates/TemplateReader.h"

namespace engine {

const Template* TemplateLibrary::Find(std::string_view path) {
    if (const auto known = m_templates.find(path); known != m_templates.end()) return &known->second;
    const std::string key(path);
    if (!m_resources.Exists(key + ".json")) return nullptr;
    // Elements of a std::map stay where they are, so the returned pointer remains valid when more
    // templates are added.
    return &m_templates.try_emplace(key, key).first->second;
}

const Props& TemplateLibrary::Read(const std::string& path) {
    if (const auto known = m_contents.find(path); known != m_contents.end()) return known->second;
    const auto readFile = [this](const std::string& file) { return m_resources.TryRead(file); };
    return m_contents.emplace(path, ReadTemplate(path, readFile)).first->second;
}

}  // namespace engine
