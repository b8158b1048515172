#pragma once
// The plain-text script language that plays against the running game, one
// command a line ("#" starts a comment):
//
//   wait S
//   tap NAME
//   drag NAME by DX DY
//   until scene NAME [within S]        until active NAME [within S]
//   expect scene [!=] NAME             expect active NAME / expect inactive NAME
//   expect pref KEY == VALUE           expect record FIELD == VALUE
//   expect sprite NAME == SPRITE       expect text NAME == TEXT
//   set pref KEY = VALUE               set record FIELD = VALUE
//   load scene NAME                    screenshot PATH
//   key KEY                            expect focus NAME
//
// KEY is tab, shift+tab, up, down, left, right, enter, space or escape, as
// pressed on a keyboard; expect focus names the button in the focus ring
// (none when the ring is hidden).
//
// Every expect with "==" also takes "!=". VALUE may be written in double
// quotes (for an empty text or one with spaces).
#include <optional>
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Drag,
        UntilScene,
        UntilActive,
        ExpectScene,
        ExpectActive,
        ExpectInactive,
        ExpectPref,
        ExpectRecord,
        ExpectSprite,
        ExpectText,
        SetPref,
        SetRecord,
        LoadScene,
        Screenshot,
        Key,
        ExpectFocus,
        Type,
    } kind;
    int line = 0;
    std::string target;  // NAME, KEY, FIELD or PATH
    std::string value;   // VALUE, SPRITE, TEXT
    bool valueQuoted = false;
    bool negate = false;  // "!="
    double seconds = 0;   // wait S, within S
    float dx = 0, dy = 0;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "LINE: what is wrong", empty when the script parsed
};

ParsedScript parseScript(const std::string& text);
