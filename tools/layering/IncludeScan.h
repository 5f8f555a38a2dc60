#pragma once

#include <string>
#include <string_view>
#include <vector>

// One #include of a source as the preprocessor sees it: after line splicing and with comments gone, so
// "#inc\<newline>lude", "# /**/ include", "%:include" and "#include_next" are all includes.
struct IncludeDirective {
    enum class Form { Quoted, Angle, Other }; // Other: a macro or anything the check cannot follow
    int line = 0;                             // where the directive starts
    Form form = Form::Other;
    std::string name; // the header as written; for Other, the rest of the directive
};

[[nodiscard]] std::vector<IncludeDirective> ScanIncludes(std::string_view text);
