/*
 * Asks GIO for the user's default applications, either to open an address or to name the program
 * that would. What GIO hands over is released here, and callers get plain values.
 */
#include "ui/platform/wx/DesktopApplications.h"

#include <gio/gio.h>

namespace vpg {

namespace {

// The default application of an extension or scheme; null when none.
GAppInfo* DefaultApplicationOf(std::string_view extensionOrScheme) {
    const std::string what(extensionOrScheme);
    // A trailing colon marks a scheme, which GIO expects without it: "mailto:" is looked up as
    // "mailto".
    if (!what.empty() && what.back() == ':') {
        return g_app_info_get_default_for_uri_scheme(what.substr(0, what.size() - 1).c_str());
    }
    // The type is guessed from a made-up name with no file contents: ".pdf" becomes "file.pdf".
    const std::string sample = "file" + what;
    gchar* type = g_content_type_guess(sample.c_str(), nullptr, 0, nullptr);
    GAppInfo* application = g_app_info_get_default_for_type(type, FALSE);
    g_free(type);
    return application;
}

} // namespace

LaunchResult OpenWithDesktopDefault(std::string_view address) {
    GError* error = nullptr;
    const std::string uri(address);
    if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
        return {true, 0};
    }
    // The code is copied out before the error is freed.
    LaunchResult result{false, error != nullptr ? error->code : 0};
    if (error != nullptr) {
        g_error_free(error);
    }
    return result;
}

std::string FindDesktopDefault(std::string_view extensionOrScheme) {
    GAppInfo* application = DefaultApplicationOf(extensionOrScheme);
    if (application == nullptr) {
        return std::string();
    }
    const char* executable = g_app_info_get_executable(application);
    // Copied before the unref, because the string belongs to the application object.
    std::string program = executable != nullptr ? executable : "";
    g_object_unref(application);
    return program;
}

} // namespace vpg
