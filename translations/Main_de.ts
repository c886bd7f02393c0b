<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AnalysisView</name>
    <message>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>选择、移动或调整测量；Delete 键删除所选测量；拖动空白处平移</source>
        <translation>Messungen auswählen, verschieben oder in der Größe ändern; die Entf-Taste löscht die ausgewählte; auf freier Fläche ziehen verschiebt das Bild</translation>
    </message>
    <message>
        <source>点击放置测温点</source>
        <translation>Klicken, um einen Messpunkt zu setzen</translation>
    </message>
    <message>
        <source>拖动画出矩形区域</source>
        <translation>Ziehen, um ein Rechteck zu zeichnen</translation>
    </message>
    <message>
        <source>拖动画出椭圆区域</source>
        <translation>Ziehen, um eine Ellipse zu zeichnen</translation>
    </message>
    <message>
        <source>拖动画出测温线</source>
        <translation>Ziehen, um eine Linie zu zeichnen</translation>
    </message>
    <message>
        <source>%1 的剖面（%2 个像素）</source>
        <translation>Profil von %1 (%2 Pixel)</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>一个红外像素对应一个屏幕像素；滚轮缩放</source>
        <translation>Ein Infrarotpixel pro Bildschirmpixel; mit dem Mausrad zoomen</translation>
    </message>
    <message>
        <source>区域最高/最低点</source>
        <translation>Extremwerte der Bereiche</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>色标和等温线</source>
        <translation>Skala, Isothermen</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>色标</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isothermen</translation>
    </message>
    <message>
        <source>画一条线即可在此看到沿线的数值。</source>
        <translation>Zeichnen Sie eine Linie, um hier die Werte entlang der Linie zu sehen.</translation>
    </message>
    <message>
        <source>此照片保存的测量无法读取，已忽略：%1</source>
        <translation>Die für dieses Bild gespeicherten Messungen konnten nicht gelesen werden und wurden ignoriert: %1</translation>
    </message>
    <message>
        <source>x %1, y %2：%3（原始值 %4）</source>
        <translation>x %1, y %2: %3 (Rohwert %4)</translation>
    </message>
    <message>
        <source>把鼠标移到图像上可查看该点的温度</source>
        <translation>Bewegen Sie die Maus über das Bild, um die Temperatur an dieser Stelle zu sehen</translation>
    </message>
    <message>
        <source>无法保存此照片的测量：%1</source>
        <translation>Die Messungen dieses Bildes können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>对比…</source>
        <translation>Vergleichen mit…</translation>
    </message>
    <message>
        <source>热像照片 (*.jpg)</source>
        <translation>Wärmebilder (*.jpg)</translation>
    </message>
    <message>
        <source>请先选择一个测量。</source>
        <translation>Wählen Sie zuerst eine Messung aus.</translation>
    </message>
    <message>
        <source>请先选择铝箔上的矩形或椭圆区域。</source>
        <translation>Wählen Sie zuerst ein Rechteck oder eine Ellipse über der Folie aus.</translation>
    </message>
    <message>
        <source>反射温度已填入；点击“应用”使用它。</source>
        <translation>Die reflektierte Temperatur ist eingetragen; klicken Sie auf „Übernehmen“, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>发射率已填入；点击“应用”使用它。</source>
        <translation>Der Emissionsgrad ist eingetragen; klicken Sie auf „Übernehmen“, um ihn zu verwenden.</translation>
    </message>
    <message>
        <source>资产历史…</source>
        <translation>Anlagenverlauf...</translation>
    </message>
    <message>
        <source>相册中带同一二维码的照片，按拍摄时间排列</source>
        <translation>Die Bilder des Albums mit demselben QR-Text, nach Aufnahmezeit</translation>
    </message>
    <message>
        <source>物体参数</source>
        <translation>Objektparameter</translation>
    </message>
    <message>
        <source>照片叠加</source>
        <translation>Fotoüberlagerung</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>无法将 %1 重命名为“%2”：%3</source>
        <translation>%1 kann nicht in „%2“ umbenannt werden: %3</translation>
    </message>
    <message>
        <source>重命名测量</source>
        <translation>Messung umbenennen</translation>
    </message>
    <message>
        <source>新标签：</source>
        <translation>Neue Bezeichnung:</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>每次点击放置一个角点；双击或 Enter 闭合，Esc 放弃</source>
        <translation>Ein Klick je Ecke; Doppelklick oder Eingabe schließt, Esc verwirft</translation>
    </message>
    <message>
        <source>拖动沿物体边缘画出区域</source>
        <translation>Entlang der Objektkante ziehen, um einen Bereich zu zeichnen</translation>
    </message>
    <message>
        <source>点击放置文字</source>
        <translation>Klicken, um einen Text zu setzen</translation>
    </message>
    <message>
        <source>从所指的点拖动到文字的位置</source>
        <translation>Vom gezeigten Punkt zur Stelle des Textes ziehen</translation>
    </message>
    <message>
        <source>应用设置到…</source>
        <translation>Einrichtung übertragen auf…</translation>
    </message>
    <message>
        <source>把此照片的测量、参数、色标等复制到其他照片</source>
        <translation>Messungen, Parameter, Skala usw. dieses Bildes auf andere Bilder übertragen</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Übertragung rückgängig</translation>
    </message>
    <message>
        <source>已处理 %1 张照片中的 %2 张。</source>
        <translation>%2 von %1 Bildern bearbeitet.</translation>
    </message>
    <message>
        <source>无法撤销应用设置：%1</source>
        <translation>Die Übertragung kann nicht rückgängig gemacht werden: %1</translation>
    </message>
    <message>
        <source>没有可撤销的应用设置。</source>
        <translation>Keine Übertragung rückgängig zu machen.</translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 张照片的设置。</source>
        <translation>
            <numerusform>Die Einrichtung von %n Bild wurde wiederhergestellt.</numerusform>
            <numerusform>Die Einrichtungen von %n Bildern wurden wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>撤销 (%1)</source>
        <translation>Rückgängig (%1)</translation>
    </message>
    <message>
        <source>重做 (%1)</source>
        <translation>Wiederholen (%1)</translation>
    </message>
    <message numerus="yes">
        <source>档案页中选中了 %n 张照片。应用到这些照片，还是在文件对话框中选择？</source>
        <translation>
            <numerusform>Auf der Archivseite ist %n Bild ausgewählt. Darauf übertragen oder Bilder in einem Dateidialog wählen?</numerusform>
            <numerusform>Auf der Archivseite sind %n Bilder ausgewählt. Darauf übertragen oder Bilder in einem Dateidialog wählen?</numerusform>
        </translation>
    </message>
    <message>
        <source>选中的照片</source>
        <translation>Ausgewählte Bilder</translation>
    </message>
    <message>
        <source>选择文件…</source>
        <translation>Dateien wählen…</translation>
    </message>
</context>
<context>
    <name>AnnotationDialog</name>
    <message>
        <source>箭头</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>默认（白色带描边）</source>
        <translation>Standard (weiß, umrandet)</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>洋红色</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>文字：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>大小（像素）：</source>
        <translation>Größe (Pixel):</translation>
    </message>
</context>
<context>
    <name>ArchiveOptionRow</name>
    <message>
        <source>显示视频和位图</source>
        <translation>Videos und Bitmaps anzeigen</translation>
    </message>
    <message>
        <source>在档案页的照片中列出相机的视频(.avi)和位图(.bmp)</source>
        <translation>Die Videos (.avi) und Bitmaps (.bmp) der Kamera auf der Archivseite zwischen den Bildern auflisten</translation>
    </message>
</context>
<context>
    <name>AssetHistoryView</name>
    <message>
        <source>资产历史</source>
        <translation>Anlagenverlauf</translation>
    </message>
    <message>
        <source>无此测量</source>
        <translation>keine solche Messung</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>导出 Excel</source>
        <translation>Excel exportieren</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>（无二维码）</source>
        <translation>(kein QR-Text)</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>拍摄时间（UTC）</source>
        <translation>Aufnahmezeit (UTC)</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>相册中没有照片。</source>
        <translation>Im Album sind keine Bilder.</translation>
    </message>
    <message>
        <source>所选资产的照片中没有保存的测量。</source>
        <translation>Die Bilder der gewählten Anlage haben keine gespeicherten Messungen.</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 次）</source>
        <translation>
            <numerusform>%1 (%n Besuch)</numerusform>
            <numerusform>%1 (%n Besuche)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>写入内容</source>
        <translation>Was geschrieben wird</translation>
    </message>
    <message>
        <source>一份包含所有照片的报告</source>
        <translation>Ein Bericht mit allen Bildern</translation>
    </message>
    <message>
        <source>OpenDocument 文本 (ODT)</source>
        <translation>OpenDocument-Text (ODT)</translation>
    </message>
    <message>
        <source>每张照片单独的文件</source>
        <translation>Dateien für jedes Bild</translation>
    </message>
    <message>
        <source>保存到</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>报告信息</source>
        <translation>Berichtsangaben</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>已选择 %1 张照片</source>
        <translation>%1 Bilder ausgewählt</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>热像报告</source>
        <translation>Thermografiebericht</translation>
    </message>
    <message>
        <source>正在准备…</source>
        <translation>Wird vorbereitet…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>正在导出：%1</source>
        <translation>Exportiere: %1</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>模板文档 (%1)</source>
        <translation>Vorlagendokument (%1)</translation>
    </message>
</context>
<context>
    <name>BuildingCheck</name>
    <message>
        <source>室内温度与室外温度相同，无法计算 f_Rsi。</source>
        <translation>Innen- und Außentemperatur sind gleich; f_Rsi kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>室内相对湿度必须大于 0 且不超过 100 %。</source>
        <translation>Die relative Innenluftfeuchte muss über 0 und höchstens 100 % sein.</translation>
    </message>
    <message>
        <source>请输入数字。</source>
        <translation>Bitte Zahlen eingeben.</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>两个点的原始值相同，无法校准。请选择原始值不同的两个像素。</source>
        <translation>Beide Punkte haben denselben Rohwert, daher ist keine Kalibrierung möglich. Wählen Sie zwei Pixel mit unterschiedlichen Rohwerten.</translation>
    </message>
    <message>
        <source>两个点的温度相同，无法校准。</source>
        <translation>Beide Punkte haben dieselbe Temperatur, daher ist keine Kalibrierung möglich.</translation>
    </message>
    <message>
        <source>增益不能为零，增益和偏移必须是有限的数字。</source>
        <translation>Die Verstärkung darf nicht null sein; Verstärkung und Offset müssen endliche Zahlen sein.</translation>
    </message>
    <message>
        <source>原始值</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>校准至少需要两个点。</source>
        <translation>Eine Kalibrierung braucht mindestens zwei Punkte.</translation>
    </message>
    <message>
        <source>参考温度超出了可计算的范围（-223 ℃ 到 2726 ℃）。</source>
        <translation>Eine Referenztemperatur liegt außerhalb des berechenbaren Bereichs (-223 ℃ bis 2726 ℃).</translation>
    </message>
    <message>
        <source>℃ = %1 × 原始值 + %2</source>
        <translation>℃ = %1 × Rohwert + %2</translation>
    </message>
    <message>
        <source>原始值 = %1 × L(T) + %2，波段 %3–%4 µm</source>
        <translation>Rohwert = %1 × L(T) + %2, Band %3–%4 µm</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>增益和偏移：℃ = 增益 × 原始值 + 偏移</source>
        <translation>Verstärkung und Offset: ℃ = Verstärkung × Rohwert + Offset</translation>
    </message>
    <message>
        <source>选取点 %1</source>
        <translation>Punkt %1 wählen</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>偏移 (℃)</source>
        <translation>Offset (℃)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>删除校准</source>
        <translation>Kalibrierung entfernen</translation>
    </message>
    <message>
        <source>x %1, y %2：原始值 %3</source>
        <translation>x %1, y %2: Rohwert %3</translation>
    </message>
    <message>
        <source>请点击图像…</source>
        <translation>Klicken Sie ins Bild…</translation>
    </message>
    <message>
        <source>未选取</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>%1 没有校准：显示原始值。</source>
        <translation>%1 hat keine Kalibrierung: Es werden Rohwerte angezeigt.</translation>
    </message>
    <message>
        <source>请先在图像上选取两个点。</source>
        <translation>Wählen Sie zuerst zwei Punkte im Bild.</translation>
    </message>
    <message>
        <source>两点</source>
        <translation>Zwei Punkte</translation>
    </message>
    <message>
        <source>在图像上选取两个像素，然后输入相机为它们显示的温度（见相机屏幕或它保存的照片）。</source>
        <translation>Wählen Sie zwei Pixel im Bild und geben Sie die Temperaturen ein, die die Kamera für sie anzeigte (auf ihrem Bildschirm oder im gespeicherten Bild).</translation>
    </message>
    <message>
        <source>残差 %1 %2</source>
        <translation>Residuum %1 %2</translation>
    </message>
    <message>
        <source>添加点</source>
        <translation>Punkt hinzufügen</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>辐射：原始值 = G × L(T) + O</source>
        <translation>Strahldichte: Rohwert = G × L(T) + O</translation>
    </message>
    <message>
        <source>线性：℃ = 增益 × 原始值 + 偏移</source>
        <translation>Linear: ℃ = Verstärkung × Rohwert + Offset</translation>
    </message>
    <message>
        <source>波段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>发射率低于 1 时，所输入的是表面的真实温度，按物体参数中的反射温度换算。</source>
        <translation>Unter 1 ist die eingegebene Temperatur die wahre Temperatur der Oberfläche, umgerechnet mit der reflektierten Temperatur der Objektparameter.</translation>
    </message>
    <message>
        <source>%1 的校准：%2</source>
        <translation>Kalibrierung für %1: %2</translation>
    </message>
    <message>
        <source>波段的下限必须小于上限。</source>
        <translation>Die untere Grenze des Bandes muss unter der oberen liegen.</translation>
    </message>
    <message>
        <source>点 %1 的温度</source>
        <translation>Temperatur von Punkt %1</translation>
    </message>
    <message>
        <source>点 %1 的发射率</source>
        <translation>Emissionsgrad von Punkt %1</translation>
    </message>
    <message>
        <source>波段下限 (µm)</source>
        <translation>Untere Bandgrenze (µm)</translation>
    </message>
    <message>
        <source>波段上限 (µm)</source>
        <translation>Obere Bandgrenze (µm)</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>测量复制到右图 →</source>
        <translation>Messungen nach rechts kopieren →</translation>
    </message>
    <message>
        <source>← 测量复制到左图</source>
        <translation>← Messungen nach links kopieren</translation>
    </message>
    <message>
        <source>两张照片使用左图的手动色标和色板。</source>
        <translation>Beide Bilder verwenden die manuelle Skala und die Farbpalette des linken Bildes.</translation>
    </message>
    <message>
        <source>两张照片使用同一色标（覆盖两张照片的范围）和左图的色板。</source>
        <translation>Beide Bilder verwenden eine gemeinsame Skala (über die Bereiche beider Bilder) und die Farbpalette des linken Bildes.</translation>
    </message>
    <message>
        <source>左图最大 (%1)</source>
        <translation>Links Max. (%1)</translation>
    </message>
    <message>
        <source>右图最大 (%1)</source>
        <translation>Rechts Max. (%1)</translation>
    </message>
    <message>
        <source>最大差 (%1)</source>
        <translation>Max.-Differenz (%1)</translation>
    </message>
    <message>
        <source>左图平均 (%1)</source>
        <translation>Links Mittel (%1)</translation>
    </message>
    <message>
        <source>右图平均 (%1)</source>
        <translation>Rechts Mittel (%1)</translation>
    </message>
    <message>
        <source>平均差 (%1)</source>
        <translation>Mittelwert-Differenz (%1)</translation>
    </message>
    <message>
        <source>左图 − 右图：蓝 −%1，白 0，红 +%1 %2</source>
        <translation>Links − rechts: blau −%1, weiß 0, rot +%1 %2</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>无法移到回收站</source>
        <translation>Konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation>Der Papierkorb %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>无法写入回收站 %1：%2</source>
        <translation>Schreiben in den Papierkorb %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>无法复制到回收站 %1：%2</source>
        <translation>Kopieren in den Papierkorb %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>回收站中的副本与相机中的文件不一致</source>
        <translation>Die Kopie im Papierkorb weicht von der Datei auf der Kamera ab</translation>
    </message>
</context>
<context>
    <name>DetailsMediaRows</name>
    <message>
        <source>二维码</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>语音备注</source>
        <translation>Sprachnotiz</translation>
    </message>
</context>
<context>
    <name>DifferencePanel</name>
    <message>
        <source>温差</source>
        <translation>Differenzen</translation>
    </message>
    <message>
        <source>表达式</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>建议措施</source>
        <translation>Empfohlene Maßnahme</translation>
    </message>
    <message>
        <source>输入的温度</source>
        <translation>Eingegebene Temperatur</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Atmosphärentemperatur</translation>
    </message>
    <message>
        <source>添加温差</source>
        <translation>Differenz hinzufügen</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>最大值高于</source>
        <translation>Maximum über</translation>
    </message>
    <message>
        <source>最小值低于</source>
        <translation>Minimum unter</translation>
    </message>
    <message>
        <source>设置报警</source>
        <translation>Alarm setzen</translation>
    </message>
</context>
<context>
    <name>DynamicLabel</name>
    <message>
        <source>MyLabl</source>
        <translation>Meine Beschriftung</translation>
    </message>
</context>
<context>
    <name>ExportEngine</name>
    <message>
        <source>无法重命名临时文件 %1</source>
        <translation>Die temporäre Datei %1 kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>导出已取消。</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>没有写入任何文件。</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>已写入 %1 个文件到 %2：</source>
        <translation>%1 Datei(en) geschrieben nach %2:</translation>
    </message>
    <message>
        <source>%1 项失败：</source>
        <translation>%1 fehlgeschlagen:</translation>
    </message>
    <message>
        <source>没有选择文件夹。</source>
        <translation>Es wurde kein Ordner gewählt.</translation>
    </message>
    <message>
        <source>%1 不是文件夹。</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>无法在文件夹 %1 中写入文件：%2</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>无法创建工作簿</source>
        <translation>Die Arbeitsmappe kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>已写入文档：%1</source>
        <translation>Dokument geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>无法复制或移动此文件。</source>
        <translation>Die Datei konnte nicht kopiert oder verschoben werden.</translation>
    </message>
    <message>
        <source>以下文件未能粘贴：</source>
        <translation>Diese Dateien wurden nicht eingefügt:</translation>
    </message>
    <message>
        <source>以及另外 %1 项。</source>
        <translation>...und %1 weitere.</translation>
    </message>
    <message>
        <source>以下项目未能删除：</source>
        <translation>Diese Einträge wurden nicht gelöscht:</translation>
    </message>
</context>
<context>
    <name>FindingEvaluator</name>
    <message>
        <source>没有标签为 %1 的测量</source>
        <translation>Keine Messung heißt %1</translation>
    </message>
    <message>
        <source>测量没有数值</source>
        <translation>Die Messung hat keine Werte</translation>
    </message>
</context>
<context>
    <name>FindingPanel</name>
    <message>
        <source>有霉变风险</source>
        <translation>Schimmelrisiko</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Ort/Bauteil</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Wahrscheinliche Ursache</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Empfehlung</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>负载</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>露点：%1</source>
        <translation>Taupunkt: %1</translation>
    </message>
    <message>
        <source>f_Rsi 需要温度：请先校准。</source>
        <translation>f_Rsi braucht Temperaturen: bitte zuerst kalibrieren.</translation>
    </message>
    <message>
        <source>自动（%1）</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>已知</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <source>建筑检测条件</source>
        <translation>Gebäudebedingungen</translation>
    </message>
    <message>
        <source>室内温度 T_i</source>
        <translation>Innentemperatur T_i</translation>
    </message>
    <message>
        <source>室外温度 T_e</source>
        <translation>Außentemperatur T_e</translation>
    </message>
    <message>
        <source>室内相对湿度</source>
        <translation>Relative Innenluftfeuchte</translation>
    </message>
    <message>
        <source>f_Rsi 限值</source>
        <translation>f_Rsi-Grenzwert</translation>
    </message>
</context>
<context>
    <name>FindingReport</name>
    <message>
        <source>温度按用户为相机型号 %1 设置的辐射校准（%2–%3 µm 波段）得出，经物体参数修正，以 %4 显示。</source>
        <translation>Die Temperaturen stammen aus der Strahldichte-Kalibrierung, die der Benutzer für den Kameratyp %1 festgelegt hat (Band %2–%3 µm), sind mit den Objektparametern korrigiert und werden in %4 angezeigt.</translation>
    </message>
    <message>
        <source>温度按用户为相机型号 %1 设置的线性校准（由原始值换算）得出，经物体参数修正，以 %2 显示。</source>
        <translation>Die Temperaturen stammen aus der linearen Kalibrierung, die der Benutzer für den Kameratyp %1 festgelegt hat (aus Rohwerten umgerechnet), sind mit den Objektparametern korrigiert und werden in %2 angezeigt.</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Atmosphärentemperatur</translation>
    </message>
    <message>
        <source>负载</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>室内温度 T_i</source>
        <translation>Innentemperatur T_i</translation>
    </message>
    <message>
        <source>室外温度 T_e</source>
        <translation>Außentemperatur T_e</translation>
    </message>
    <message>
        <source>室内相对湿度 RH_i</source>
        <translation>Relative Innenluftfeuchte RH_i</translation>
    </message>
    <message>
        <source>露点</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>f_Rsi 限值（霉变风险）</source>
        <translation>f_Rsi-Grenzwert (Schimmelrisiko)</translation>
    </message>
    <message>
        <source>建筑检测条件</source>
        <translation>Gebäudebedingungen</translation>
    </message>
    <message>
        <source>未填写</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Ort/Bauteil</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Wahrscheinliche Ursache</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Empfehlung</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Bezug</translation>
    </message>
    <message>
        <source>检测结果汇总</source>
        <translation>Zusammenfassung der Befunde</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>最大温差</source>
        <translation>Größte Differenz</translation>
    </message>
    <message>
        <source>建筑风险</source>
        <translation>Bauphysikalische Risiken</translation>
    </message>
    <message>
        <source>电气</source>
        <translation>Elektro</translation>
    </message>
    <message>
        <source>建筑</source>
        <translation>Gebäude</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
</context>
<context>
    <name>ImageAnalysisK52</name>
    <message>
        <source>此照片的红外数据全为零，无法分析。
%1</source>
        <translation>Die Infrarotdaten dieses Bildes sind durchweg null und können nicht ausgewertet werden.
%1</translation>
    </message>
    <message>
        <source>无法读取此文件，或它不是热像仪拍摄的照片。
%1</source>
        <translation>Diese Datei kann nicht gelesen werden oder ist kein Bild der Wärmebildkamera.
%1</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>导出 PNG</source>
        <translation>PNG exportieren</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>PDF 报告</source>
        <translation>PDF-Bericht</translation>
    </message>
    <message>
        <source>没有可见光照片</source>
        <translation>Kein Foto vorhanden</translation>
    </message>
    <message>
        <source>x %1, y %2：原始值 %3</source>
        <translation>x %1, y %2: Rohwert %3</translation>
    </message>
    <message>
        <source>把鼠标移到图像上可查看该点的原始值</source>
        <translation>Bewegen Sie die Maus über das Bild, um den Rohwert an dieser Stelle zu sehen</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Foto-/Videoanalyse</translation>
    </message>
    <message>
        <source>无法保存文件：%1</source>
        <translation>Die Datei kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>Kameratyp</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>语音备注</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>原始值范围</source>
        <translation>Rohwertbereich</translation>
    </message>
    <message>
        <source>最高点</source>
        <translation>Wärmster Punkt</translation>
    </message>
    <message>
        <source>最低点</source>
        <translation>Kältester Punkt</translation>
    </message>
    <message>
        <source>数值为相机的原始值，未经校准，不是温度（温度单位 %1、距离单位 %2 不适用）。</source>
        <translation>Die Werte sind Rohwerte der Kamera, unkalibriert und keine Temperaturen (Temperatureinheit %1 und Entfernungseinheit %2 gelten hier nicht).</translation>
    </message>
    <message>
        <source>热像分析报告</source>
        <translation>Wärmebild-Analysebericht</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Schwarz heiß</translation>
    </message>
    <message>
        <source>温度范围</source>
        <translation>Temperaturbereich</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>VELK Thermal Camera</source>
        <translation>VELK Wärmebildkamera</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-Auflösung</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>相机断开连接</source>
        <translation>Kamera getrennt</translation>
    </message>
    <message>
        <source>设备已失去连接!</source>
        <translation>Die Verbindung zur Kamera wurde unterbrochen!</translation>
    </message>
    <message>
        <source>请拔下USB数据线，重新连接并重新启动软件。</source>
        <translation>Bitte ziehen Sie das USB-Kabel ab, stecken Sie es wieder ein und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Dateifehler!</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Ungültiger Ordner!</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>存在重名文件，是否覆盖?</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Namen eingeben:</translation>
    </message>
    <message>
        <source>命名错误！</source>
        <translation>Ungültiger Name!</translation>
    </message>
    <message>
        <source>命名已存在！</source>
        <translation>Dieser Name ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>新文件夹名称:</source>
        <translation>Name des neuen Ordners:</translation>
    </message>
    <message>
        <source>文件名太长！</source>
        <translation>Der Name ist zu lang!</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Der Ordner ist bereits vorhanden</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>由于找不到explorer.exe,无法执行打开文件夹所在位置功能。</source>
        <translation>Der Ordner kann nicht angezeigt werden, weil explorer.exe nicht gefunden wurde.</translation>
    </message>
    <message>
        <source>由于找不到文件管理器,无法执行打开文件夹所在位置功能。</source>
        <translation>Der Ordner kann nicht angezeigt werden, weil kein Dateimanager gefunden wurde.</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Exportieren…</translation>
    </message>
    <message numerus="yes">
        <source>要把这 %n 张照片从相机移到回收站吗?</source>
        <translation>
            <numerusform>%n Bild von der Kamera in den Papierkorb verschieben?</numerusform>
            <numerusform>%n Bilder von der Kamera in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>上次剪切未能完成，以下文件同时留在原文件夹和目标文件夹中：</source>
        <translation>Das letzte Ausschneiden wurde nicht beendet: Diese Dateien liegen jetzt im Ursprungs- und im Zielordner:</translation>
    </message>
    <message>
        <source>复制设置</source>
        <translation>Einrichtung kopieren</translation>
    </message>
    <message>
        <source>粘贴设置…</source>
        <translation>Einrichtung einfügen…</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Übertragung rückgängig</translation>
    </message>
</context>
<context>
    <name>IsothermPanel</name>
    <message>
        <source>范围</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>高于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>低于</source>
        <translation>Unter</translation>
    </message>
    <message>
        <source>区间</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>颜色…</source>
        <translation>Farbe…</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>占画面</source>
        <translation>Anteil am Bild</translation>
    </message>
    <message>
        <source>等温线颜色</source>
        <translation>Farbe der Isotherme</translation>
    </message>
    <message>
        <source>结露风险（低于露点）</source>
        <translation>Kondensationsrisiko (unter dem Taupunkt)</translation>
    </message>
    <message>
        <source>霉变风险（f_Rsi 低于限值）</source>
        <translation>Schimmelrisiko (f_Rsi unter dem Grenzwert)</translation>
    </message>
</context>
<context>
    <name>LiveCapture</name>
    <message>
        <source>相机已断开，录制已停止。</source>
        <translation>Die Kamera wurde getrennt; die Aufnahme wurde beendet.</translation>
    </message>
    <message>
        <source>还没有来自相机的画面。</source>
        <translation>Von der Kamera ist noch kein Bild gekommen.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>无法写入 %1。</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>LiveCaptureBar</name>
    <message>
        <source>录像已保存：%1</source>
        <translation>Aufnahme gespeichert: %1</translation>
    </message>
    <message>
        <source>快照</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>将当前画面保存为 PNG，放入相册文件夹</source>
        <translation>Das aktuelle Bild als PNG im Albumordner speichern</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>将画面录制为 MJPEG AVI，放入相册文件夹</source>
        <translation>Das Bild als MJPEG-AVI im Albumordner aufnehmen</translation>
    </message>
    <message>
        <source>3 秒内没有收到相机画面。请检查：相机是否被其他程序占用（设备忙），以及当前用户是否有权限读取 /dev/video*（例如是否属于 video 组）。</source>
        <translation>Seit 3 s kein Bild von der Kamera. Prüfen Sie, ob ein anderes Programm die Kamera belegt (Gerät belegt) und ob Sie /dev/video* öffnen dürfen (zum Beispiel Mitglied der Gruppe video).</translation>
    </message>
    <message>
        <source>快照已保存：%1</source>
        <translation>Schnappschuss gespeichert: %1</translation>
    </message>
    <message>
        <source>录制中 %1</source>
        <translation>Aufnahme %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>测量格式无效。</source>
        <translation>Die Messung ist nicht richtig angegeben.</translation>
    </message>
    <message>
        <source>区域的宽度和高度必须至少为 1 个像素。</source>
        <translation>Ein Bereich muss mindestens 1 Pixel breit und 1 Pixel hoch sein.</translation>
    </message>
    <message>
        <source>测量完全位于图像之外。</source>
        <translation>Die Messung liegt vollständig außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>坐标超出允许范围（最大 %1）。</source>
        <translation>Eine Koordinate liegt außerhalb des zulässigen Bereichs (höchstens %1).</translation>
    </message>
    <message>
        <source>标签不能为空。</source>
        <translation>Eine Bezeichnung darf nicht leer sein.</translation>
    </message>
    <message>
        <source>标签最多 %1 个字符。</source>
        <translation>Eine Bezeichnung hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>标签只能包含字母、数字、空格、_ 和 #，且不能以空格开头或结尾。</source>
        <translation>Eine Bezeichnung enthält nur Buchstaben, Ziffern, Leerzeichen, _ und # und beginnt und endet nicht mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>另一个测量已使用此标签。</source>
        <translation>Eine andere Messung hat bereits diese Bezeichnung.</translation>
    </message>
    <message>
        <source>此标签是另一种测量的编号。</source>
        <translation>Diese Bezeichnung ist die Nummerierung einer anderen Messart.</translation>
    </message>
    <message>
        <source>多边形需要至少 3 个、至多 %1 个角点，每个角点两个数字。</source>
        <translation>Ein Polygon braucht 3 bis %1 Ecken, jede als zwei Zahlen.</translation>
    </message>
    <message>
        <source>区域内没有任何像素中心。</source>
        <translation>Der Bereich enthält keinen Pixelmittelpunkt.</translation>
    </message>
</context>
<context>
    <name>MeasurementTable</name>
    <message>
        <source>标签</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>值/平均 (%1)</source>
        <translation>Wert/Mittel (%1)</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小点</source>
        <translation>Min bei</translation>
    </message>
    <message>
        <source>最大点</source>
        <translation>Max bei</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ObjectParameters</name>
    <message>
        <source>发射率必须大于 0 且不大于 1。</source>
        <translation>Der Emissionsgrad muss größer als 0 und höchstens 1 sein.</translation>
    </message>
    <message>
        <source>相对湿度必须在 0 到 100 % 之间。</source>
        <translation>Die relative Luftfeuchte muss zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <source>距离不能为负数。</source>
        <translation>Die Entfernung darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>窗口透过率必须大于 0 且不大于 1。</source>
        <translation>Der Transmissionsgrad des Fensters muss größer als 0 und höchstens 1 sein.</translation>
    </message>
    <message>
        <source>温度必须是高于绝对零度的有限数字。</source>
        <translation>Temperaturen müssen endliche Zahlen über dem absoluten Nullpunkt sein.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflektierte Temperatur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Lufttemperatur</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>窗口透过率</source>
        <translation>Transmissionsgrad des Fensters</translation>
    </message>
    <message>
        <source>窗口温度</source>
        <translation>Fenstertemperatur</translation>
    </message>
</context>
<context>
    <name>ObjectParametersPanel</name>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflektierte Temperatur</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Lufttemperatur</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>窗口透过率</source>
        <translation>Transmissionsgrad des Fensters</translation>
    </message>
    <message>
        <source>窗口温度</source>
        <translation>Fenstertemperatur</translation>
    </message>
    <message>
        <source>用于此照片</source>
        <translation>Für dieses Bild</translation>
    </message>
    <message>
        <source>作为所有照片的默认值</source>
        <translation>Als Vorgabe für alle Bilder</translation>
    </message>
    <message>
        <source>用于所选测量（发射率、反射温度、距离）</source>
        <translation>Für die ausgewählte Messung (Emissionsgrad, reflektierte Temperatur, Entfernung)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>此照片使用默认值</source>
        <translation>Vorgaben für dieses Bild verwenden</translation>
    </message>
    <message>
        <source>辅助</source>
        <translation>Hilfen</translation>
    </message>
    <message>
        <source>由所选区域（褶皱铝箔）得出反射温度</source>
        <translation>Reflektierte Temperatur aus dem ausgewählten Bereich (zerknitterte Folie)</translation>
    </message>
    <message>
        <source>求反射温度</source>
        <translation>Reflektierte Temperatur ermitteln</translation>
    </message>
    <message>
        <source>由所选测量的真实温度得出发射率</source>
        <translation>Emissionsgrad aus der wahren Temperatur der ausgewählten Messung</translation>
    </message>
    <message>
        <source>真实温度</source>
        <translation>Wahre Temperatur</translation>
    </message>
    <message>
        <source>求发射率</source>
        <translation>Emissionsgrad ermitteln</translation>
    </message>
</context>
<context>
    <name>ObjectTemperature</name>
    <message>
        <source>无值：反射、大气或窗口的辐射超过了测得的辐射</source>
        <translation>Kein Wert: Die Strahldichte von Reflexion, Luft oder Fenster übersteigt den Messwert</translation>
    </message>
    <message>
        <source>无值：超出校准和辐射模型的范围</source>
        <translation>Kein Wert: außerhalb des Bereichs von Kalibrierung und Strahlungsmodell</translation>
    </message>
</context>
<context>
    <name>Ondavi</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>VELK Thermal Camera</source>
        <translation>VELK Wärmebildkamera</translation>
    </message>
    <message>
        <source>Camera Connection</source>
        <translation>Kameraverbindung</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Die Kamera wird verbunden. Bitte ziehen Sie sie währenddessen nicht ab!</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>未找到相机。请用 USB 线连接相机并开机，在相机的 USB 设置中选择视频（UVC）模式，然后点击上方的刷新按钮。</source>
        <translation>Keine Kamera gefunden. Verbinden Sie die Kamera über das USB-Kabel und schalten Sie sie ein, wählen Sie in den USB-Einstellungen der Kamera den Videomodus (UVC) und klicken Sie dann oben auf die Schaltfläche zum Aktualisieren.</translation>
    </message>
    <message>
        <source>刷新相机列表</source>
        <translation>Kameraliste aktualisieren</translation>
    </message>
</context>
<context>
    <name>OverlayPanel</name>
    <message>
        <source>偏移 x %1, y %2 像素</source>
        <translation>Verschiebung x %1, y %2 Pixel</translation>
    </message>
    <message>
        <source>叠加方式</source>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <source>红外比例/边缘强度</source>
        <translation>IR-Anteil / Kantenstärke</translation>
    </message>
    <message>
        <source>画中画大小</source>
        <translation>Größe Bild im Bild</translation>
    </message>
    <message>
        <source>对齐（%1）</source>
        <translation>Ausrichtung (%1)</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>取消选点</source>
        <translation>Auswahl abbrechen</translation>
    </message>
    <message>
        <source>选一对对应点</source>
        <translation>Ein Paar passender Punkte wählen</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>此照片没有可见光照片，无法叠加。</source>
        <translation>Dieses Bild hat kein Foto, das überlagert werden könnte.</translation>
    </message>
    <message>
        <source>先点击照片中的一处，再点击红外图像中的同一处。</source>
        <translation>Klicken Sie eine Stelle im Foto an, dann dieselbe Stelle im Infrarotbild.</translation>
    </message>
    <message>
        <source>拖动可移动照片，滚轮可缩放；对齐对此型号的所有照片有效。</source>
        <translation>Ziehen verschiebt das Foto, das Mausrad skaliert es; die Ausrichtung gilt für alle Bilder dieses Kameratyps.</translation>
    </message>
</context>
<context>
    <name>PasteTask</name>
    <message>
        <source>原文件已不存在。</source>
        <translation>Die Originaldatei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>无法读取原文件：相机或磁盘可能已断开连接。</source>
        <translation>Die Originaldatei kann nicht gelesen werden: Die Kamera oder der Datenträger wurde möglicherweise getrennt.</translation>
    </message>
    <message>
        <source>没有读取原文件的权限。</source>
        <translation>Keine Berechtigung zum Lesen der Originaldatei.</translation>
    </message>
    <message>
        <source>原文件不是普通文件。</source>
        <translation>Das Original ist keine normale Datei.</translation>
    </message>
    <message>
        <source>复制时原文件发生了变化。</source>
        <translation>Die Originaldatei hat sich während des Kopierens geändert.</translation>
    </message>
    <message>
        <source>目标文件夹中已有同名项目。</source>
        <translation>Im Zielordner gibt es bereits ein Element mit demselben Namen.</translation>
    </message>
    <message>
        <source>目标就是原文件本身。</source>
        <translation>Das Ziel ist die Originaldatei selbst.</translation>
    </message>
    <message>
        <source>目标磁盘已满。</source>
        <translation>Der Zieldatenträger ist voll.</translation>
    </message>
    <message>
        <source>文件太大，目标磁盘无法存放。</source>
        <translation>Die Datei ist für den Zieldatenträger zu groß.</translation>
    </message>
    <message>
        <source>目标磁盘为只读。</source>
        <translation>Der Zieldatenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>没有写入目标文件夹的权限。</source>
        <translation>Keine Berechtigung zum Schreiben in den Zielordner.</translation>
    </message>
    <message>
        <source>目标文件夹已不存在。</source>
        <translation>Der Zielordner existiert nicht mehr.</translation>
    </message>
    <message>
        <source>无法写入目标磁盘：它可能已断开连接或已损坏。</source>
        <translation>Auf den Zieldatenträger kann nicht geschrieben werden: Er wurde möglicherweise getrennt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>复制失败：%1</source>
        <translation>Kopieren fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>已复制，但原文件所在的磁盘为只读，原文件仍在原处。</source>
        <translation>Kopiert, aber der Datenträger des Originals ist schreibgeschützt: Das Original ist noch an seinem Platz.</translation>
    </message>
    <message>
        <source>已复制，但没有删除原文件的权限，原文件仍在原处。</source>
        <translation>Kopiert, aber keine Berechtigung zum Entfernen des Originals: Es ist noch an seinem Platz.</translation>
    </message>
    <message>
        <source>已复制，但无法删除原文件：相机或磁盘可能已断开连接。</source>
        <translation>Kopiert, aber das Original konnte nicht entfernt werden: Die Kamera oder der Datenträger wurde möglicherweise getrennt.</translation>
    </message>
    <message>
        <source>已复制，但无法删除原文件：%1</source>
        <translation>Kopiert, aber das Original konnte nicht entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>PhotoOverlay</name>
    <message>
        <source>画中画</source>
        <translation>Bild im Bild</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>边缘细节</source>
        <translation>Kantendetails</translation>
    </message>
    <message>
        <source>仅等温线处显示红外</source>
        <translation>Infrarot nur wo eine Isotherme gilt</translation>
    </message>
    <message>
        <source>仅红外</source>
        <translation>Nur Infrarot</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>无法保存设置：%1</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>RecordingDetails</name>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>已损坏：长度字段为 %1 字节，数据有 %2 字节</source>
        <translation>beschädigt: das Längenfeld nennt %1 Byte, die Daten haben %2</translation>
    </message>
    <message>
        <source>格式未知，%1 字节</source>
        <translation>Format unbekannt, %1 Byte</translation>
    </message>
    <message>
        <source>WAV，长度未知（%1 字节）</source>
        <translation>WAV, Länge unbekannt (%1 Byte)</translation>
    </message>
    <message>
        <source>WAV，%1（%2 字节）</source>
        <translation>WAV, %1 (%2 Byte)</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>公司</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>报告日期</source>
        <translation>Berichtsdatum</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>天气</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>风</source>
        <translation>Wind</translation>
    </message>
</context>
<context>
    <name>ReportHeaderDialog</name>
    <message>
        <source>报告信息</source>
        <translation>Berichtsangaben</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>生成报告</source>
        <translation>Bericht erstellen</translation>
    </message>
</context>
<context>
    <name>ReportSetup</name>
    <message>
        <source>文件太大，不是报告设置文件</source>
        <translation>Die Datei ist zu groß für eine Berichtseinstellung</translation>
    </message>
    <message>
        <source>文件已损坏或不是报告设置文件：%1</source>
        <translation>Die Datei ist beschädigt oder keine Berichtseinstellung: %1</translation>
    </message>
    <message>
        <source>不是报告设置文件（缺少 %1）</source>
        <translation>Keine Berichtseinstellung (%1 fehlt)</translation>
    </message>
    <message>
        <source>报告设置文件已损坏：%1</source>
        <translation>Die Berichtseinstellung ist beschädigt: %1</translation>
    </message>
    <message>
        <source>不是报告设置文件</source>
        <translation>Keine Berichtseinstellung</translation>
    </message>
    <message>
        <source>此报告设置文件的版本（%1）不受支持</source>
        <translation>Die Version dieser Berichtseinstellung (%1) wird nicht unterstützt</translation>
    </message>
    <message>
        <source>报告设置文件的严重程度等级不完整</source>
        <translation>Das Schweregradschema der Berichtseinstellung ist unvollständig</translation>
    </message>
    <message>
        <source>报告设置文件的严重程度等级无效（界限须逐级递增）</source>
        <translation>Das Schweregradschema der Berichtseinstellung ist ungültig (die Grenzen müssen von Klasse zu Klasse steigen)</translation>
    </message>
    <message>
        <source>报告设置文件的物体参数无效</source>
        <translation>Die Objektparameter der Berichtseinstellung sind ungültig</translation>
    </message>
    <message>
        <source>报告设置文件的单位无效</source>
        <translation>Die Einheiten der Berichtseinstellung sind ungültig</translation>
    </message>
    <message>
        <source>报告设置文件中的公司标志不是可读的图片</source>
        <translation>Das Firmenlogo der Berichtseinstellung ist kein lesbares Bild</translation>
    </message>
    <message>
        <source>报告设置文件中的模板“%1”缺失或名称无效</source>
        <translation>Die Vorlage „%1“ der Berichtseinstellung fehlt oder hat einen ungültigen Namen</translation>
    </message>
    <message>
        <source>报告设置文件中的模板“%1”无法读取：%2</source>
        <translation>Die Vorlage „%1“ der Berichtseinstellung kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1：“%2” → “%3”</source>
        <translation>%1: „%2“ → „%3“</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Entfernungseinheit</translation>
    </message>
    <message>
        <source>严重程度等级将被替换</source>
        <translation>Das Schweregradschema wird ersetzt</translation>
    </message>
    <message>
        <source>默认物体参数将被替换</source>
        <translation>Die Standard-Objektparameter werden ersetzt</translation>
    </message>
    <message>
        <source>公司标志将被移除</source>
        <translation>Das Firmenlogo wird entfernt</translation>
    </message>
    <message>
        <source>公司标志将被替换</source>
        <translation>Das Firmenlogo wird ersetzt</translation>
    </message>
    <message>
        <source>新模板：%1</source>
        <translation>Neue Vorlage: %1</translation>
    </message>
    <message>
        <source>模板将被替换：%1</source>
        <translation>Vorlage wird ersetzt: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>无法写入设置文件 %1</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>温度由您为 %1 设置的校准得出（%2），经物体参数修正，以 %3 显示；相机文件本身只有原始值。</source>
        <translation>Die Temperaturen stammen aus Ihrer Kalibrierung für %1 (%2), mit den Objektparametern korrigiert, und werden in %3 angezeigt; die Datei der Kamera enthält nur Rohwerte.</translation>
    </message>
</context>
<context>
    <name>ResultListDialog</name>
    <message>
        <source>复制到剪贴板</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>自动（照片的范围）</source>
        <translation>Automatisch (Bereich des Bildes)</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>锁定：下一张照片使用同一色标</source>
        <translation>Sperren: das nächste Bild nutzt dieselbe Skala</translation>
    </message>
    <message>
        <source>打开其他照片时保留此手动色标，以便在同一色标上比较照片。</source>
        <translation>Behält diese manuelle Skala beim Öffnen eines anderen Bildes, damit Bilder auf einer Skala verglichen werden können.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Entfernungseinheit</translation>
    </message>
    <message>
        <source>软件手册</source>
        <translation>Softwarehandbuch</translation>
    </message>
    <message>
        <source>语言(Language)</source>
        <translation>Sprache(Language)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>PDF模板</source>
        <translation>PDF-Vorlage</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Standard-Albumordner</translation>
    </message>
    <message>
        <source>默认PDF/Excel路径</source>
        <translation>Standardordner für PDF/Excel</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>语言:(重启软件生效!)</source>
        <translation>Sprache (wird nach einem Neustart der Software wirksam):</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>没有找到可以打开 PDF 文件的程序。软件手册在：
%1</source>
        <translation>Es wurde kein Programm zum Öffnen von PDF-Dateien gefunden. Das Softwarehandbuch liegt hier:
%1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>公司标志</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>严重程度等级</source>
        <translation>Schweregrad-Schema</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>无法读取此图片：%1
%2</source>
        <translation>Dieses Bild kann nicht gelesen werden: %1
%2</translation>
    </message>
    <message>
        <source>自定义模板：%1</source>
        <translation>Eigene Vorlagen: %1</translation>
    </message>
    <message>
        <source>添加模板…</source>
        <translation>Vorlage hinzufügen…</translation>
    </message>
    <message>
        <source>移除…</source>
        <translation>Entfernen…</translation>
    </message>
    <message>
        <source>保存模板以编辑…</source>
        <translation>Vorlage zum Bearbeiten speichern…</translation>
    </message>
    <message>
        <source>导出报告设置…</source>
        <translation>Berichtseinstellung exportieren…</translation>
    </message>
    <message>
        <source>导入报告设置…</source>
        <translation>Berichtseinstellung importieren…</translation>
    </message>
    <message>
        <source>撤销导入</source>
        <translation>Import rückgängig machen</translation>
    </message>
    <message>
        <source>添加模板</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>报告模板 (*.odt *.docx)</source>
        <translation>Berichtsvorlagen (*.odt *.docx)</translation>
    </message>
    <message>
        <source>“%1”是预设模板的名称</source>
        <translation>„%1“ ist der Name einer vorgegebenen Vorlage</translation>
    </message>
    <message>
        <source>无法保存模板 %1：%2</source>
        <translation>Die Vorlage %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>移除模板</source>
        <translation>Vorlage entfernen</translation>
    </message>
    <message>
        <source>模板:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>无法删除 %1</source>
        <translation>%1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>保存模板以编辑</source>
        <translation>Vorlage zum Bearbeiten speichern</translation>
    </message>
    <message>
        <source>OpenDocument 文本 (*.odt);;Word 文档 (*.docx)</source>
        <translation>OpenDocument-Text (*.odt);;Word-Dokument (*.docx)</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>导出报告设置</source>
        <translation>Berichtseinstellung exportieren</translation>
    </message>
    <message>
        <source>报告设置 (*.zip)</source>
        <translation>Berichtseinstellung (*.zip)</translation>
    </message>
    <message>
        <source>导入报告设置</source>
        <translation>Berichtseinstellung importieren</translation>
    </message>
    <message>
        <source>无法导入 %1：%2</source>
        <translation>%1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>此报告设置与当前设置相同，没有需要更改的内容。</source>
        <translation>Diese Berichtseinstellung gilt bereits: nichts ändert sich.</translation>
    </message>
    <message>
        <source>导入将更改：
%1

之后可以用“撤销导入”恢复。是否导入？</source>
        <translation>Der Import ändert:
%1

„Import rückgängig machen“ stellt die vorige Einstellung wieder her. Importieren?</translation>
    </message>
    <message>
        <source>报告模板</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>无法在此文件夹中写入报告：%1</source>
        <translation>In diesen Ordner können keine Berichte geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>SetupApplier</name>
    <message>
        <source>对象参数</source>
        <translation>Objektparameter</translation>
    </message>
    <message>
        <source>测量（含各自参数、标签、温差和报警）</source>
        <translation>Messungen (mit eigenen Parametern, Namen, Differenzen und Alarmen)</translation>
    </message>
    <message>
        <source>温标</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isothermen</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>建筑条件</source>
        <translation>Gebäudebedingungen</translation>
    </message>
    <message>
        <source>文字和箭头</source>
        <translation>Texte und Pfeile</translation>
    </message>
    <message>
        <source>已应用</source>
        <translation>Übernommen</translation>
    </message>
    <message>
        <source>源图片本身，未更改</source>
        <translation>Die Quelle selbst; unverändert</translation>
    </message>
    <message>
        <source>无法读取文件，未更改</source>
        <translation>Die Datei ist nicht lesbar; unverändert</translation>
    </message>
    <message>
        <source>没有红外图像，未更改</source>
        <translation>Kein Infrarotbild; unverändert</translation>
    </message>
    <message>
        <source>已保存的设置已损坏，未更改</source>
        <translation>Die gespeicherte Einrichtung ist beschädigt; unverändert</translation>
    </message>
    <message>
        <source>无法保存设置，未更改</source>
        <translation>Die Einrichtung kann nicht gespeichert werden; unverändert</translation>
    </message>
    <message>
        <source>无法读取 %1。</source>
        <translation>%1 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>%1 没有红外图像。</source>
        <translation>%1 hat kein Infrarotbild.</translation>
    </message>
    <message>
        <source>%1 已保存的设置已损坏。</source>
        <translation>Die gespeicherte Einrichtung von %1 ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>SetupApplyDialog</name>
    <message>
        <source>应用设置到其他照片</source>
        <translation>Einrichtung auf andere Bilder übertragen</translation>
    </message>
    <message>
        <source>复制此照片设置的以下部分（结论文字不会复制）：</source>
        <translation>Diese Teile der Einrichtung übertragen (die Befundtexte nie):</translation>
    </message>
    <message>
        <source>正在应用设置…</source>
        <translation>Einrichtung wird übertragen…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>没有像素而未复制的测量：%1</source>
        <translation>ausgelassene Messungen ohne Pixel auf diesem Bild: %1</translation>
    </message>
</context>
<context>
    <name>SetupClipboard</name>
    <message>
        <source>复制设置</source>
        <translation>Einrichtung kopieren</translation>
    </message>
    <message>
        <source>无法复制 %1 的设置：%2</source>
        <translation>Die Einrichtung von %1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>设置已应用到 %1 张照片（共 %2 张）。</source>
        <translation>Einrichtung auf %1 von %2 Bildern übertragen.</translation>
    </message>
    <message>
        <source>已取消，未处理的照片：%1 张。</source>
        <translation>Abgebrochen; nicht bearbeitete Bilder: %1.</translation>
    </message>
    <message>
        <source>粘贴设置</source>
        <translation>Einrichtung einfügen</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Übertragung rückgängig</translation>
    </message>
    <message>
        <source>无法撤销应用设置：%1</source>
        <translation>Die Übertragung kann nicht rückgängig gemacht werden: %1</translation>
    </message>
    <message>
        <source>没有可撤销的应用设置。</source>
        <translation>Keine Übertragung rückgängig zu machen.</translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 张照片的设置。</source>
        <translation>
            <numerusform>Die Einrichtung von %n Bild wurde wiederhergestellt.</numerusform>
            <numerusform>Die Einrichtungen von %n Bildern wurden wiederhergestellt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeverityScheme</name>
    <message>
        <source>无缺陷</source>
        <translation>Kein Mangel</translation>
    </message>
    <message>
        <source>可能缺陷</source>
        <translation>Möglicher Mangel</translation>
    </message>
    <message>
        <source>很可能缺陷</source>
        <translation>Wahrscheinlicher Mangel</translation>
    </message>
    <message>
        <source>监视至纠正</source>
        <translation>Beobachten bis zur Behebung</translation>
    </message>
    <message>
        <source>重大缺陷</source>
        <translation>Schwerer Mangel</translation>
    </message>
    <message>
        <source>同类部件之间</source>
        <translation>Zwischen gleichartigen Bauteilen</translation>
    </message>
    <message>
        <source>相对环境或参考</source>
        <translation>Gegen Umgebung oder Bezug</translation>
    </message>
    <message>
        <source>无需措施</source>
        <translation>Keine Maßnahme nötig</translation>
    </message>
    <message>
        <source>可能存在缺陷，需进一步调查</source>
        <translation>Möglicher Mangel; weiter untersuchen</translation>
    </message>
    <message>
        <source>很可能存在缺陷，在时间允许时维修</source>
        <translation>Wahrscheinlicher Mangel; reparieren, sobald es die Zeit erlaubt</translation>
    </message>
    <message>
        <source>监视，直至能够采取纠正措施</source>
        <translation>Beobachten, bis Abhilfe möglich ist</translation>
    </message>
    <message>
        <source>重大缺陷，立即维修</source>
        <translation>Schwerer Mangel; sofort reparieren</translation>
    </message>
    <message>
        <source>结露风险（表面低于露点）</source>
        <translation>Tauwasserrisiko (Oberfläche unter dem Taupunkt)</translation>
    </message>
    <message>
        <source>霉变风险（f_Rsi 低于限值）</source>
        <translation>Schimmelrisiko (f_Rsi unter dem Grenzwert)</translation>
    </message>
</context>
<context>
    <name>SeveritySchemeDialog</name>
    <message>
        <source>严重程度等级</source>
        <translation>Schweregrad-Schema</translation>
    </message>
    <message>
        <source>温差（K）超过下限即属于该等级；最低等级含下限本身。</source>
        <translation>Eine Differenz (K) über einer Untergrenze gehört zu dieser Klasse; die niedrigste Klasse schließt ihre Grenze ein.</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>同类部件之间 (K)</source>
        <translation>Gleichartige Bauteile (K)</translation>
    </message>
    <message>
        <source>相对环境或参考 (K)</source>
        <translation>Umgebung oder Bezug (K)</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>建议措施</source>
        <translation>Empfohlene Maßnahme</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>双击选择颜色</source>
        <translation>Doppelklick wählt eine Farbe</translation>
    </message>
    <message>
        <source>下限必须是数字，并且逐级增大。</source>
        <translation>Die Untergrenzen müssen Zahlen sein, die von Klasse zu Klasse steigen.</translation>
    </message>
</context>
<context>
    <name>TemperatureDifference</name>
    <message>
        <source>平均</source>
        <translation>Mittel</translation>
    </message>
</context>
<context>
    <name>TemplatePresets</name>
    <message>
        <source>公司</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>报告日期</source>
        <translation>Berichtsdatum</translation>
    </message>
    <message>
        <source>天气</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>风</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>检测结果汇总</source>
        <translation>Zusammenfassung der Befunde</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>物体参数</source>
        <translation>Objektparameter</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Ort/Bauteil</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Mögliche Ursache</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Empfehlung</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>温差</source>
        <translation>Differenzen</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isothermen</translation>
    </message>
</context>
<context>
    <name>TemplateReport</name>
    <message>
        <source>无法打开模板 %1：%2</source>
        <translation>Die Vorlage %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>模板 %1 太大</source>
        <translation>Die Vorlage %1 ist zu groß</translation>
    </message>
    <message>
        <source>无法读取模板 %1：%2</source>
        <translation>Die Vorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>不是文本文档（%1）</source>
        <translation>Kein Textdokument (%1)</translation>
    </message>
    <message>
        <source>既不是 OpenDocument 文本也不是 Word 文档</source>
        <translation>Weder ein OpenDocument-Text noch ein Word-Dokument</translation>
    </message>
    <message>
        <source>{{%1}} 不能放在这里</source>
        <translation>{{%1}} kann hier nicht stehen</translation>
    </message>
    <message>
        <source>{{%1}} 没有对应的开头</source>
        <translation>{{%1}} hat keinen passenden Anfang</translation>
    </message>
    <message>
        <source>{{#%1}} 没有结尾 {{/%1}}</source>
        <translation>{{#%1}} hat kein Ende {{/%1}}</translation>
    </message>
    <message>
        <source>模板中有未知字段：%1</source>
        <translation>Die Vorlage enthält unbekannte Felder: %1</translation>
    </message>
    <message>
        <source>这些照片字段须放在 {{#pictures}} 与 {{/pictures}} 之间（或 {{#findings}} 与 {{/findings}} 之间）：%1</source>
        <translation>Diese Bildfelder müssen zwischen {{#pictures}} und {{/pictures}} (oder {{#findings}} und {{/findings}}) stehen: %1</translation>
    </message>
    <message>
        <source>已知字段：%1</source>
        <translation>Bekannte Felder: %1</translation>
    </message>
    <message>
        <source>从模板生成 PDF 需要 LibreOffice（soffice），但未安装。文档本身已写好。</source>
        <translation>PDF aus einer Vorlage braucht LibreOffice (soffice), das nicht installiert ist. Das Dokument selbst wurde geschrieben.</translation>
    </message>
    <message>
        <source>LibreOffice 没有在时限内完成转换</source>
        <translation>LibreOffice hat die Umwandlung nicht rechtzeitig beendet</translation>
    </message>
    <message>
        <source>LibreOffice 无法转换：%1</source>
        <translation>LibreOffice konnte nicht umwandeln: %1</translation>
    </message>
</context>
<context>
    <name>ThermalPalette</name>
    <message>
        <source>高对比彩虹</source>
        <translation>Regenbogen, kontrastreich</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>极地</source>
        <translation>Arktis</translation>
    </message>
    <message>
        <source>琥珀</source>
        <translation>Bernstein</translation>
    </message>
</context>
<context>
    <name>TrendWorkbook</name>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>无法创建工作簿</source>
        <translation>die Arbeitsmappe kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR-Text</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>拍摄时间（UTC）</source>
        <translation>Aufnahmezeit (UTC)</translation>
    </message>
    <message>
        <source>无法写入工作簿</source>
        <translation>die Arbeitsmappe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>无法重命名临时文件</source>
        <translation>die temporäre Datei kann nicht umbenannt werden</translation>
    </message>
</context>
<context>
    <name>ValueDisplay</name>
    <message>
        <source>无值</source>
        <translation>kein Wert</translation>
    </message>
</context>
<context>
    <name>ValueSpinBox</name>
    <message>
        <source>大于 %1，至多 %2</source>
        <translation>über %1, höchstens %2</translation>
    </message>
    <message>
        <source>%1 至 %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>不是数字。允许：%1</source>
        <translation>Keine Zahl. Erlaubt: %1</translation>
    </message>
    <message>
        <source>超出范围。允许：%1</source>
        <translation>Außerhalb des Bereichs. Erlaubt: %1</translation>
    </message>
</context>
<context>
    <name>VideoDecoder</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>Die Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>OpenCV 无法打开此视频：%1</source>
        <translation>OpenCV kann dieses Video nicht öffnen: %1</translation>
    </message>
    <message>
        <source>此视频中没有可读取的帧：%1</source>
        <translation>Dieses Video hat kein lesbares Einzelbild: %1</translation>
    </message>
    <message>
        <source>无法读取第 %1 帧</source>
        <translation>Einzelbild %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>无法保存文件：%1</source>
        <translation>Die Datei kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>Der Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>此视频的帧过大（%1 x %2 像素，上限为 5000 万像素）：%3</source>
        <translation>Die Bilder dieses Videos sind zu groß (%1 x %2 Pixel, die Grenze liegt bei 50 Megapixeln): %3</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>这是相机屏幕的录像，不是辐射测温数据：此页不提供温度。</source>
        <translation>Dies ist eine Aufzeichnung des Kamerabildschirms, keine radiometrischen Daten: diese Seite zeigt keine Temperaturen.</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>下一帧</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>导出当前帧 PNG</source>
        <translation>Aktuelles Bild als PNG exportieren</translation>
    </message>
    <message>
        <source>导出帧范围…</source>
        <translation>Bildbereich exportieren...</translation>
    </message>
    <message>
        <source>%1 帧/秒</source>
        <translation>%1 Bilder/s</translation>
    </message>
    <message>
        <source>帧率未知</source>
        <translation>Bildrate unbekannt</translation>
    </message>
    <message>
        <source>%1 × %2 · %3 · %4 帧 · 时长 %5</source>
        <translation>%1 × %2 · %3 · %4 Bilder · Dauer %5</translation>
    </message>
    <message>
        <source>帧 %1 / %2</source>
        <translation>Bild %1 / %2</translation>
    </message>
    <message>
        <source>帧 %1 / %2 · %3</source>
        <translation>Bild %1 / %2 · %3</translation>
    </message>
    <message>
        <source>无法读取第 %1 帧</source>
        <translation>Bild %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>从第几帧</source>
        <translation>Von Bild</translation>
    </message>
    <message>
        <source>到第几帧</source>
        <translation>Bis Bild</translation>
    </message>
    <message>
        <source>已将 %1 帧保存到：%2</source>
        <translation>%1 Bilder gespeichert in: %2</translation>
    </message>
    <message>
        <source>只保存了 %1 帧（共 %2 帧）：%3</source>
        <translation>Nur %1 von %2 Bildern gespeichert: %3</translation>
    </message>
</context>
<context>
    <name>VoiceNoteControl</name>
    <message>
        <source>语音备注</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>%1 / %2 秒</source>
        <translation>%1 / %2 s</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 字节，格式未知</source>
        <translation>%1 Bytes, Format unbekannt</translation>
    </message>
    <message>
        <source>已损坏</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>导出语音备注</source>
        <translation>Sprachnotiz exportieren</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1：%2 未导出。</source>
        <translation>%1: %2 Nicht exportiert.</translation>
    </message>
    <message>
        <source>WAV 音频 (*.wav)</source>
        <translation>WAV-Audio (*.wav)</translation>
    </message>
    <message>
        <source>未知格式 (*.bin)</source>
        <translation>Unbekanntes Format (*.bin)</translation>
    </message>
    <message>
        <source>语音备注的格式未知（不是 RIFF/WAVE），已按原样保存为 %1。</source>
        <translation>Das Format der Sprachnotiz ist unbekannt (kein RIFF/WAVE); ihre Bytes wurden unverändert als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>VoiceNotePlayer</name>
    <message>
        <source>这张照片没有语音备注。</source>
        <translation>Dieses Bild hat keine Sprachnotiz.</translation>
    </message>
    <message>
        <source>语音备注已损坏：其长度字段为 %1 字节，而数据有 %2 字节。</source>
        <translation>Die Sprachnotiz ist beschädigt: Ihr Längenfeld nennt %1 Bytes, die Daten umfassen aber %2 Bytes.</translation>
    </message>
    <message>
        <source>语音备注的格式未知（不是 WAV），无法播放。可以将其导出。</source>
        <translation>Das Format der Sprachnotiz ist unbekannt (kein WAV), sie kann nicht abgespielt werden. Sie können sie exportieren.</translation>
    </message>
    <message>
        <source>没有可用的音频输出设备，无法播放语音备注。请检查扬声器或耳机是否已连接，音频服务是否在运行。</source>
        <translation>Es gibt kein Audioausgabegerät, die Sprachnotiz kann nicht abgespielt werden. Prüfen Sie, ob Lautsprecher oder Kopfhörer angeschlossen sind und der Audiodienst läuft.</translation>
    </message>
    <message>
        <source>语音备注的 WAV 编码无法播放（不是 PCM）。可以将其导出。</source>
        <translation>Die WAV-Kodierung der Sprachnotiz kann nicht abgespielt werden (kein PCM). Sie können sie exportieren.</translation>
    </message>
    <message>
        <source>无法读取语音备注：%1</source>
        <translation>Die Sprachnotiz kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>无法播放语音备注：音频输出无法打开。</source>
        <translation>Die Sprachnotiz kann nicht abgespielt werden: Die Audioausgabe lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>无法播放语音备注：音频输出出错。</source>
        <translation>Die Sprachnotiz kann nicht abgespielt werden: Fehler der Audioausgabe.</translation>
    </message>
</context>
<context>
    <name>XlsxReport</name>
    <message>
        <source>无法创建工作簿</source>
        <translation>Die Arbeitsmappe kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>最小点 x</source>
        <translation>Min. bei x</translation>
    </message>
    <message>
        <source>最小点 y</source>
        <translation>Min. bei y</translation>
    </message>
    <message>
        <source>最大点 x</source>
        <translation>Max. bei x</translation>
    </message>
    <message>
        <source>最大点 y</source>
        <translation>Max. bei y</translation>
    </message>
    <message>
        <source>无法添加工作表 %1</source>
        <translation>Das Tabellenblatt %1 kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>240 行 × 320 列，从第 4 行 A 列开始</source>
        <translation>240 Zeilen × 320 Spalten, ab Zeile 4, Spalte A</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>文件太大</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>不是 zip 文件，或文件已损坏：%1</source>
        <translation>Keine ZIP-Datei oder die Datei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>压缩内容太大</source>
        <translation>Der gepackte Inhalt ist zu groß</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>无法读取 %1：文件已损坏</source>
        <translation>%1 kann nicht gelesen werden: die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>无法写入 zip</source>
        <translation>Die ZIP-Datei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>实时投屏</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Foto-/Videoanalyse</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
