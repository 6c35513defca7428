/*
 * Offers first-generation code its shared database lookups, plus helpers for controls, text and
 * the workstation name. Most database routines pass the generation First on to the session
 * functions; NomeEmpresa, EmpresaMatriz and EntidadeAtiva run their own SELECT through openLines.
 * HabilitaControles recurses over what ownControls returns and lets ruleFor decide how each
 * control is switched, so a new control type has to be considered in both.
 */
#include "framework/session/U_ZELTA.h"

#include "framework/session/RoutineCore.h"
#include "platform/data/Param.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/EditorFamily.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTabWidget>

namespace zelta::U_ZELTA {
namespace {

constexpr auto First = data::Generation::First;

// The caller owns the returned query, which is already open. Only one parameter name is bound, so
// the statement may not need a second one.
std::unique_ptr<data::Query> openLines(const QStringList &lines, const QString &param, double value)
{
    auto query = session::newQuery(First);
    query->sql().setLines(lines);
    query->paramByName(param).setAsFloat(value);
    query->open();
    return query;
}

// ---- control utilities ----------------------------------------------------------------------------

enum class Rule { None, ReadOnly, Enabled };

// An edit box that becomes read-only: the plain one-line edit and the bound edit. A masked edit counts
// among the other editors, which are enabled or disabled.
bool isEditBox(const QWidget *control)
{
    // A bound edit counts even with a mask; an unbound one counts only when its mask is empty.
    if (const auto *edit = qobject_cast<const widgets::Edit *>(control))
        return edit->link().isBound() || edit->editMask().isEmpty();
    // Compares the exact class on purpose: a class derived from QLineEdit with its own meta-object
    // does not match here and ends up enabled or disabled by ruleFor.
    return control->metaObject() == &QLineEdit::staticMetaObject;
}

// The first matching test wins, so the order carries meaning: special cases stand before the wider
// class tests that would also catch them.
Rule ruleFor(const QWidget *control)
{
    // Of the rich library's editors only the date edits and radio groups are switched; its text, numeric
    // and lookup editors keep their state.
    if (widgets::editorFamily(control) == widgets::EditorFamily::Rich)
        return qobject_cast<const widgets::DateEdit *>(control) || qobject_cast<const widgets::RadioGroup *>(control)
                   ? Rule::Enabled
                   : Rule::None;
    // Must precede the QLineEdit test below, which would otherwise disable plain edits instead of
    // making them read-only.
    if (isEditBox(control))
        return Rule::ReadOnly;
    if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control) ||
        qobject_cast<const QTextEdit *>(control))
        return Rule::Enabled; // memo, masked, numeric, date and time edits
    // QRadioButton derives from QAbstractButton, so without this test the next one would switch
    // each item separately from its group.
    if (qobject_cast<const QRadioButton *>(control))
        return Rule::None; // an item of a radio group
    if (qobject_cast<const QAbstractButton *>(control) || qobject_cast<const widgets::RadioGroup *>(control) ||
        qobject_cast<const widgets::LookupComboBox *>(control))
        return Rule::Enabled; // buttons, speed buttons, check boxes, radio groups, lookup combos
    if (qobject_cast<const widgets::Grid *>(control) && !qobject_cast<const widgets::DataGrid *>(control))
        return Rule::Enabled; // the rich grid; the plain data grid is left as it is
    // Panels, group boxes and tab controls end here as well. Disabling one would disable its
    // children too, and the edit boxes inside would no longer be merely read-only.
    return Rule::None;
}

// The controls a container holds as its own: the pages of a page control, the children of a panel or
// group box. The inner parts of composite controls (a grid's scroll bars, a combo's edit) are not controls
// of the window and are never walked.
QList<QWidget *> ownControls(QWidget *container)
{
    QList<QWidget *> controls;
    // The pages are asked for directly because the tab control's own children are its internal
    // stack and tab bar, not the pages.
    if (auto *pages = qobject_cast<QTabWidget *>(container)) {
        for (int i = 0; i < pages->count(); ++i)
            controls << pages->widget(i);
        return controls;
    }
    if (auto *stack = qobject_cast<QStackedWidget *>(container)) {
        for (int i = 0; i < stack->count(); ++i)
            controls << stack->widget(i);
        return controls;
    }
    if (auto *scroll = qobject_cast<QScrollArea *>(container)) {
        if (scroll->widget())
            controls << scroll->widget();
        return controls;
    }
    // QWidget and QFrame must match exactly, while classes derived from QGroupBox or QSplitter are
    // accepted. A panel class with its own Q_OBJECT therefore yields an empty list, and its
    // children are not walked.
    const QMetaObject *meta = container->metaObject();
    const bool plainContainer = meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject ||
                                qobject_cast<QGroupBox *>(container) || qobject_cast<QSplitter *>(container);
    if (!plainContainer)
        return controls;
    // Takes direct children only; the recursion in HabilitaControles goes deeper. The type test
    // skips layouts and makes the cast valid, and isWindow leaves out dialogs parented to the
    // container.
    for (QObject *child : container->children())
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            controls << static_cast<QWidget *>(child);
    return controls;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Everything up to U+0020 counts as blank, so tabs and line breaks go too, but a no-break
    // space stays. For text of blanks alone begin reaches end and the result is empty.
    while (begin < end && text[begin] <= QChar(u' '))
        ++begin;
    while (end > begin && text[end - 1] <= QChar(u' '))
        --end;
    return text.mid(begin, end - begin);
}

QString asciiUpper(QString text)
{
    // Only a to z change: "b" is 98 - 97 + 65 = 66, "B". Accented letters keep their case.
    for (QChar &c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return text;
}

// The computer's name as the workstation reads it: at most 15 characters.
QString computerName()
{
    return QSysInfo::machineHostName().left(15);
}

bool isUsableClientName(const QString &value)
{
    // Fixed names and length are tested on the trimmed text: " ABC " has five characters but trims
    // to three and is refused. The forbidden characters are sought in the whole value.
    const QString trimmed = trimBlanks(value);
    return !trimmed.isEmpty() && trimmed != QLatin1String("Console") && trimmed != QLatin1String("MS Sans Serif") &&
           trimmed.size() >= 4 && !value.contains(u'?') && !value.contains(QChar(0xFF));
}

} // namespace

QString NomeEmpresa(double codigoEmpresa)
{
    // Zero and negative codes stand for all companies and are answered without a query.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    const auto query =
        openLines({QStringLiteral("select RAZAO_SOCIAL NOME from ZELTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")},
                  QStringLiteral("empresa"), codigoEmpresa);
    // Unlike asciiUpper, toUpper converts accented letters as well.
    return query->isEmpty() ? QString() : query->fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

std::optional<QImage> LogotipoEmpresa()
{
    return session::companyLogo(First);
}

QString UsuarioBanco()
{
    return session::databaseUser(First);
}

data::Variant BuscaValor(const QString &Tabela, const QString &Coluna, const QString &ColunaChave,
                         const QString &Condicao, const data::Variant &Chave)
{
    // The key is turned into text before binding; BuscaRegistro passes it on with its own type.
    const auto query = session::openLookup(First, Tabela, Coluna, ColunaChave, Condicao, data::Variant(Chave.toText()));
    return query->isEmpty() ? data::Variant::null() : query->field(0).value();
}

std::unique_ptr<data::ParamList> BuscaRegistro(const QString &Tabela, const QString &Colunas,
                                               const QString &ColunaChave, const QString &Condicao,
                                               const data::Variant &Chave)
{
    // The temporary query lives until the end of this full expression, so it is still open while
    // rowAsParams copies the row.
    return session::rowAsParams(*session::openLookup(First, Tabela, Colunas, ColunaChave, Condicao, Chave));
}

data::Variant LeConfiguracao(const QString &Coluna)
{
    return session::readConfiguration(First, Coluna);
}

data::Variant EmpresaAtual()
{
    return session::currentCompany(First);
}

double ProximaSequencia(const QString &Sequencia)
{
    return session::nextSequence(First, Sequencia);
}

QDateTime DataServidor()
{
    return session::serverDate(First);
}

bool RegistroAlterado(const data::DataSet *Query)
{
    return session::recordModified(Query);
}

void LimpaClausulaIn(int Chave)
{
    session::clearKeyList(First, Chave);
}

void GravaClausulaIn(int Chave, const data::Variant &Valor)
{
    session::writeKeyList(First, Chave, Valor);
}

int EmpresaMatriz(double codigoEmpresa)
{
    // A branch code yields the company it is filed under, a company code yields itself: with
    // branch 12 under company 3, both 12 and 3 give 3, provided 3 is not filed as a branch. rownum
    // = 1 keeps a single row of the union.
    const auto query = openLines(
        {QStringLiteral(" select codigo_empresa from ( "), QStringLiteral("select codigo_empresa"),
         QStringLiteral("from zelta_fis.filial"), QStringLiteral("where codigo_empresa_filial = :codigo_empresa"),
         QStringLiteral("union all"), QStringLiteral("select codigo_empresa"), QStringLiteral("from zelta_fis.empresa"),
         QStringLiteral("where codigo_empresa = :codigo_empresa"), QStringLiteral(" ) where rownum = 1 ")},
        QStringLiteral("codigo_empresa"), codigoEmpresa);
    return query->isEmpty() ? 0 : int(query->fieldByName(QStringLiteral("codigo_empresa")).asInteger());
}

int EntidadeAtiva(double idEntidade)
{
    const auto query = openLines({QStringLiteral("select ativa"), QStringLiteral("from zelta_ven.entidade"),
                                  QStringLiteral("where id_entidade = :id_entidade")},
                                 QStringLiteral("id_entidade"), idEntidade);
    // A missing entity and a stored 0 give the same answer, so callers cannot tell them apart.
    return query->isEmpty() ? 0 : int(query->fieldByName(QStringLiteral("ativa")).asInteger());
}

void HabilitaControles(QWidget *Container, bool Habilita)
{
    for (QWidget *control : ownControls(Container)) {
        // What a control holds is handled first, and its own rule is applied afterwards in either
        // case. The container passed in is not switched itself.
        if (!ownControls(control).isEmpty())
            HabilitaControles(control, Habilita);
        switch (ruleFor(control)) {
        // The cast relies on ruleFor returning ReadOnly only for controls that isEditBox accepted,
        // which have to be QLineEdits.
        case Rule::ReadOnly: static_cast<QLineEdit *>(control)->setReadOnly(!Habilita); break;
        case Rule::Enabled: control->setEnabled(Habilita); break;
        case Rule::None: break;
        }
    }
}

void FocaControle(QWidget *Controle)
{
    QList<QWidget *> chain;
    // Collects the control and its ancestors below the window, outermost first. A null control
    // gives an empty chain and nothing happens.
    for (QWidget *member = Controle; member && !member->isWindow(); member = member->parentWidget())
        chain.prepend(member);
    for (QWidget *member : std::as_const(chain)) {
        // A tab control keeps its pages in an internal stack, so a page's parent is the stack and
        // its grandparent the tab control. A stack standing alone has no such grandparent and is
        // not switched.
        auto *stack = qobject_cast<QStackedWidget *>(member->parentWidget());
        if (auto *pages = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(member);
        // Going inwards, outer pages are already shown when an inner control's visibility is
        // tested. The last member that can take the focus keeps it: the control itself or, failing
        // that, its nearest suitable ancestor.
        if (member->focusPolicy() != Qt::NoFocus && member->isEnabled() && member->isVisible())
            member->setFocus();
    }
}

QString TextoEmLinha(const QString &Texto)
{
    // The pair \r\n comes first so that it counts as one break; otherwise it would produce an
    // additional empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QString result;
    // Each line adds one blank, empty lines included: "A", an empty line and "B" give "A", two
    // blanks and "B". The final trim removes the blank after the last line.
    for (const QString &line : Texto.split(lineBreak))
        result += trimBlanks(line) + u' ';
    return trimBlanks(result);
}

QString NomeEstacao()
{
    const QString client = qEnvironmentVariable("ClientName");
    // An unset variable reads as empty, fails the test and so leads to the computer's name.
    return asciiUpper(isUsableClientName(client) ? client : computerName());
}

data::Variant IIf(const data::Variant &Condicao, const data::Variant &SeVerdadeiro, const data::Variant &SeFalso)
{
    // Both values are computed before the call, so unlike the ?: operator this cannot shield an
    // expression that is invalid when the condition is false.
    return Condicao.toBool() ? SeVerdadeiro : SeFalso;
}

} // namespace zelta::U_ZELTA
