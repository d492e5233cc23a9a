/*
 * Runs a modal choice of font face and size. Each exec refills both boxes from the public members
 * and remembers the preselected indexes; OK compares the current indexes with those and writes
 * back only a box that moved. Cancel leaves both members untouched.
 */
#include "ui/controls/fontdialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

FontDialog::FontDialog(QWidget* parent)
    : QDialog(parent), m_cbFaces(new QComboBox(this)), m_cbSizes(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Select Font Name and Size"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &FontDialog::OnOkCommand);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_cbFaces, 0, 0, 1, 3);
    layout->addWidget(m_cbSizes, 0, 3);
    layout->addWidget(ok, 1, 2);
    layout->addWidget(cancel, 1, 3);
    layout->setColumnStretch(0, 1);
}

int FontDialog::exec()
{
    // Filled here and not in the constructor, because the caller sets the members after
    // construction.
    CreateContent();
    return QDialog::exec();
}

void FontDialog::CreateContent()
{
    m_cbFaces->clear();
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    m_cbFaces->addItems(families);
    // Whole-name match without regard to case, as the platform's list box does.
    int face = m_cbFaces->findText(m_faceName, Qt::MatchFixedString);
    if (face < 0)
        face = m_cbFaces->findText(QFontInfo(QFont(m_faceName)).family(), Qt::MatchFixedString);
    // With no match even for the substitute face, findText gives -1 and the first family is shown.
    m_presetFace = qMax(0, face);
    m_cbFaces->setCurrentIndex(m_presetFace);

    m_cbSizes->clear();
    for (qint32 size : PointSizes)
        m_cbSizes->addItem(QString::number(size));
    // A size not offered, such as 13, shows the first entry, 8; m_pointSize stays 13 unless the
    // index changes.
    m_presetSize = qMax(0, m_cbSizes->findText(QString::number(m_pointSize)));
    m_cbSizes->setCurrentIndex(m_presetSize);
}

qint32 FontDialog::NearestOfferedSize(qint32 points)
{
    // min_element keeps the first of equals and the sizes ascend: 13 is one away from both 12 and
    // 14, and gives 12.
    return *std::min_element(PointSizes.begin(), PointSizes.end(), [points](qint32 a, qint32 b) {
        return std::abs(a - points) < std::abs(b - points);
    });
}

void FontDialog::OnOkCommand()
{
    // A preselection is not a choice: a substitute face or a size that is
    // not offered would otherwise replace what the reader set.
    if (m_cbFaces->currentIndex() != m_presetFace)
        m_faceName = m_cbFaces->currentText();
    if (m_cbSizes->currentIndex() != m_presetSize)
        m_pointSize = PointSizes[qBound(0, m_cbSizes->currentIndex(), int(PointSizes.size()) - 1)];
    accept();
}
