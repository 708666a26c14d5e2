// A node of a compiled event script. Every node, from the script itself down
// to a single constant, is a ScriptStatement of one of 27 kinds; the node owns
// its children, the variables declared in it and the value it holds.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DlgRes;
class File;
class ScriptLexer;
class ScriptStatement;
class ScriptIdBlock;
class ScriptDialogCall;
class ScriptFunctionCall;
class ScriptVariable;

// A node's value. Types: 0 none, 1 integer, 2 float, 3 text, 27 vector.
struct ScriptData {
    static constexpr int max_text = 400;

    int32_t type = 0;
    int32_t integer = 0;
    float real = 0.0f;
    float vector[3] = {0.0f, 0.0f, 0.0f};
    std::string text;

    void set_int(int32_t v) {
        type = 1;
        integer = v;
    }
    void set_float(float v) {
        type = 2;
        real = v;
    }
    void set_text(const char* t, size_t length);
    void set_text(const std::string& t) { set_text(t.data(), t.size()); }
    void set_vector(const float v[3]) {
        type = 27;
        for (int i = 0; i < 3; ++i) vector[i] = v[i];
    }
};

// Where GOTO may jump: an ID block, as its parent and its index there.
struct ScriptLabel {
    ScriptStatement* parent;
    int32_t index;
    int32_t id;
};

class ScriptStatement {
  public:
    enum Kind : int32_t {
        kind_compile = 1, kind_id = 2, kind_init = 3, kind_reset = 4, kind_speaker = 5, kind_unit = 6,
        kind_object = 7, kind_wait = 8, kind_goto = 9, kind_exit = 10, kind_choice = 11, kind_if = 12,
        kind_condition = 13, kind_comparison = 14, kind_value = 15, kind_variable = 16, kind_assignment = 17,
        kind_constant = 18, kind_call_expression = 19, kind_function_call = 20, kind_dialog_call = 21,
        kind_camera_call = 22, kind_action_call = 23, kind_para_call = 24, kind_vector = 25,
        kind_include = 26, kind_math = 27,
    };
    // Run results.
    static constexpr int32_t done = 1, waiting = 0, jumped = 2, ended = -1, unresolved = -2;

    explicit ScriptStatement(int32_t kind) : kind(kind) {}
    virtual ~ScriptStatement();
    ScriptStatement(const ScriptStatement&) = delete;
    ScriptStatement& operator=(const ScriptStatement&) = delete;

    virtual void set_parent(ScriptStatement* p) { parent = p; }
    virtual void clear();
    // owner_kind: 4 the game, 3 a place, 2 a customer, 1 the player's
    // character, 0 dialogue extraction (no owner).
    virtual int32_t run(uint8_t owner_kind, void* owner) = 0;
    // Starts on the statement's first token, ends on the token after it.
    virtual void parse(ScriptLexer& lexer) = 0;
    virtual ScriptData& get_value() { return data; }
    virtual int32_t get_value_type() const { return data.type; }
    virtual ScriptIdBlock* as_id_block() { return nullptr; }
    virtual ScriptDialogCall* as_dialog_call() { return nullptr; }
    virtual ScriptFunctionCall* as_function_call() { return nullptr; }

    // Children and the run cursor; numbers are 1-based, 0 means none.
    int create_statement(int32_t kind);
    ScriptStatement* get_child(int n) const;
    int get_child_count() const { return int(children.size()); }
    void delete_child(int n);
    void rewind() { cursor = 0; }
    ScriptStatement* get_current_child() const { return get_child(int(cursor) + 1); }
    int get_current_index() const { return children.empty() ? 0 : int(cursor) + 1; }
    bool next_child();
    void set_current_child(int n);

    int add_variable();
    ScriptVariable* get_variable(int n) const;
    int get_variable_count() const { return int(variables.size()); }
    void remove_variable(int n);
    // Searched here from the last declared to the first, without case, then
    // in each enclosing node up to the root.
    ScriptVariable* find_variable(const char* name);

    void evaluate_arguments(uint8_t owner_kind, void* owner);
    void set_result_type(int32_t type) { data.type = type; }
    int32_t get_kind() const { return kind; }
    int32_t get_index() const { return index; }
    ScriptStatement* get_parent() const { return parent; }
    ScriptStatement* get_root();

    // Makes the node for the token that opens a statement here; the caller
    // then parses it. Raises a parse error for any other token.
    ScriptStatement* compile_statement(int32_t token_type);
    // Parses statements up to a "}" and leaves the cursor on it.
    void parse_statements(ScriptLexer& lexer);

    void add_label(const ScriptLabel& label) { labels.push_back(label); }
    const std::vector<ScriptLabel>& get_labels() const { return labels; }

    // Writes each dialogue text of the calls below this node as an entry
    // "%03d", text, text, "~" (CR LF lines), raising the counter per text.
    // A text holding a line break or "~", which no entry can hold, is left
    // out (and added to `left_out`).
    void extract_dialog(int32_t& counter, File& file, std::vector<std::string>* left_out = nullptr);
    // Writes each dialogue text the table lacks, then a line "~".
    void check_dialog_localization(const DlgRes& texts, File& log);
    // The dialogue texts of the calls below this node, in the walk's order.
    std::vector<std::string> collect_dialog_texts();

  protected:
    int32_t index = 0;
    ScriptStatement* parent = nullptr;
    int32_t kind = -1;
    std::vector<std::unique_ptr<ScriptStatement>> children;
    size_t cursor = 0;
    std::vector<std::unique_ptr<ScriptStatement>> variables;
    ScriptData data;
    std::vector<ScriptLabel> labels;

  private:
    template <class Each>
    void walk_dialog(Each& each);
};

std::unique_ptr<ScriptStatement> make_script_statement(int32_t kind);
