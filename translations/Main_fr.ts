<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AnalysisView</name>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>选择、移动或调整测量；Delete 键删除所选测量；拖动空白处平移</source>
        <translation>Sélectionner, déplacer ou redimensionner les mesures ; la touche Suppr supprime la mesure sélectionnée ; faire glisser une zone vide déplace l’image</translation>
    </message>
    <message>
        <source>点击放置测温点</source>
        <translation>Cliquer pour placer un point</translation>
    </message>
    <message>
        <source>拖动画出矩形区域</source>
        <translation>Faire glisser pour tracer un rectangle</translation>
    </message>
    <message>
        <source>拖动画出椭圆区域</source>
        <translation>Faire glisser pour tracer une ellipse</translation>
    </message>
    <message>
        <source>拖动画出测温线</source>
        <translation>Faire glisser pour tracer une ligne</translation>
    </message>
    <message>
        <source>%1 的剖面（%2 个像素）</source>
        <translation>Profil de %1 (%2 pixels)</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>一个红外像素对应一个屏幕像素；滚轮缩放</source>
        <translation>Un pixel infrarouge par pixel d’écran ; zoomer avec la molette</translation>
    </message>
    <message>
        <source>区域最高/最低点</source>
        <translation>Extrêmes des zones</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>色标和等温线</source>
        <translation>Échelle et isothermes</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>色标</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isothermes</translation>
    </message>
    <message>
        <source>画一条线即可在此看到沿线的数值。</source>
        <translation>Tracez une ligne pour voir ici les valeurs le long de celle-ci.</translation>
    </message>
    <message>
        <source>此照片保存的测量无法读取，已忽略：%1</source>
        <translation>Les mesures enregistrées pour cette image sont illisibles et ont été ignorées : %1</translation>
    </message>
    <message>
        <source>x %1, y %2：%3（原始值 %4）</source>
        <translation>x %1, y %2 : %3 (valeur brute %4)</translation>
    </message>
    <message>
        <source>把鼠标移到图像上可查看该点的温度</source>
        <translation>Déplacez la souris sur l’image pour voir la température en ce point</translation>
    </message>
    <message>
        <source>无法保存此照片的测量：%1</source>
        <translation>Impossible d’enregistrer les mesures de cette image : %1</translation>
    </message>
    <message>
        <source>对比…</source>
        <translation>Comparer avec…</translation>
    </message>
    <message>
        <source>热像照片 (*.jpg)</source>
        <translation>Images thermiques (*.jpg)</translation>
    </message>
    <message>
        <source>请先选择一个测量。</source>
        <translation>Sélectionnez d’abord une mesure.</translation>
    </message>
    <message>
        <source>请先选择铝箔上的矩形或椭圆区域。</source>
        <translation>Sélectionnez d’abord un rectangle ou une ellipse tracés sur la feuille d’aluminium.</translation>
    </message>
    <message>
        <source>反射温度已填入；点击“应用”使用它。</source>
        <translation>La température réfléchie est remplie ; cliquez sur « Appliquer » pour l’utiliser.</translation>
    </message>
    <message>
        <source>发射率已填入；点击“应用”使用它。</source>
        <translation>L’émissivité est remplie ; cliquez sur « Appliquer » pour l’utiliser.</translation>
    </message>
    <message>
        <source>资产历史…</source>
        <translation>Historique de l&apos;équipement...</translation>
    </message>
    <message>
        <source>相册中带同一二维码的照片，按拍摄时间排列</source>
        <translation>Les photos de l&apos;album portant le même texte QR, par date de prise de vue</translation>
    </message>
    <message>
        <source>物体参数</source>
        <translation>Paramètres de l’objet</translation>
    </message>
    <message>
        <source>照片叠加</source>
        <translation>Superposition photo</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>无法将 %1 重命名为“%2”：%3</source>
        <translation>Impossible de renommer %1 en « %2 » : %3</translation>
    </message>
    <message>
        <source>重命名测量</source>
        <translation>Renommer la mesure</translation>
    </message>
    <message>
        <source>新标签：</source>
        <translation>Nouvelle étiquette :</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>每次点击放置一个角点；双击或 Enter 闭合，Esc 放弃</source>
        <translation>Un clic par sommet ; double-clic ou Entrée ferme, Échap abandonne</translation>
    </message>
    <message>
        <source>拖动沿物体边缘画出区域</source>
        <translation>Faites glisser le long du bord de l&apos;objet pour tracer une zone</translation>
    </message>
    <message>
        <source>点击放置文字</source>
        <translation>Cliquez pour placer un texte</translation>
    </message>
    <message>
        <source>从所指的点拖动到文字的位置</source>
        <translation>Faites glisser du point montré jusqu&apos;à l&apos;emplacement du texte</translation>
    </message>
    <message>
        <source>应用设置到…</source>
        <translation>Appliquer la configuration à…</translation>
    </message>
    <message>
        <source>把此照片的测量、参数、色标等复制到其他照片</source>
        <translation>Copier les mesures, paramètres, échelle, etc. de cette image vers d&apos;autres images</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Annuler l&apos;application</translation>
    </message>
    <message>
        <source>已处理 %1 张照片中的 %2 张。</source>
        <translation>%2 images sur %1 traitées.</translation>
    </message>
    <message>
        <source>无法撤销应用设置：%1</source>
        <translation>Impossible d&apos;annuler l&apos;application : %1</translation>
    </message>
    <message>
        <source>没有可撤销的应用设置。</source>
        <translation>Aucune application à annuler.</translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 张照片的设置。</source>
        <translation>
            <numerusform>La configuration de %n image a été rétablie.</numerusform>
            <numerusform>Les configurations de %n images ont été rétablies.</numerusform>
        </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>撤销 (%1)</source>
        <translation>Annuler (%1)</translation>
    </message>
    <message>
        <source>重做 (%1)</source>
        <translation>Rétablir (%1)</translation>
    </message>
    <message numerus="yes">
        <source>档案页中选中了 %n 张照片。应用到这些照片，还是在文件对话框中选择？</source>
        <translation>
            <numerusform>%n image est sélectionnée dans la page des archives. L&apos;appliquer à celle-ci, ou choisir des images dans une boîte de dialogue ?</numerusform>
            <numerusform>%n images sont sélectionnées dans la page des archives. L&apos;appliquer à celles-ci, ou choisir des images dans une boîte de dialogue ?</numerusform>
        </translation>
    </message>
    <message>
        <source>选中的照片</source>
        <translation>Images sélectionnées</translation>
    </message>
    <message>
        <source>选择文件…</source>
        <translation>Choisir des fichiers…</translation>
    </message>
</context>
<context>
    <name>AnnotationDialog</name>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>默认（白色带描边）</source>
        <translation>Par défaut (blanc, contour)</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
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
        <translation>Texte :</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>大小（像素）：</source>
        <translation>Taille (pixels) :</translation>
    </message>
</context>
<context>
    <name>ArchiveOptionRow</name>
    <message>
        <source>显示视频和位图</source>
        <translation>Afficher les vidéos et les bitmaps</translation>
    </message>
    <message>
        <source>在档案页的照片中列出相机的视频(.avi)和位图(.bmp)</source>
        <translation>Lister les vidéos (.avi) et les bitmaps (.bmp) de la caméra parmi les photos de la page d&apos;archives</translation>
    </message>
</context>
<context>
    <name>AssetHistoryView</name>
    <message>
        <source>资产历史</source>
        <translation>Historique de l&apos;équipement</translation>
    </message>
    <message>
        <source>无此测量</source>
        <translation>pas de telle mesure</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>导出 Excel</source>
        <translation>Exporter Excel</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>Exporter CSV</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>（无二维码）</source>
        <translation>(sans texte QR)</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>拍摄时间（UTC）</source>
        <translation>Date de prise de vue (UTC)</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>相册中没有照片。</source>
        <translation>L&apos;album ne contient aucune photo.</translation>
    </message>
    <message>
        <source>所选资产的照片中没有保存的测量。</source>
        <translation>Les photos de l&apos;équipement choisi n&apos;ont aucune mesure enregistrée.</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 次）</source>
        <translation>
            <numerusform>%1 (%n visite)</numerusform>
            <numerusform>%1 (%n visites)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>写入内容</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>一份包含所有照片的报告</source>
        <translation>Un rapport de toutes les images</translation>
    </message>
    <message>
        <source>OpenDocument 文本 (ODT)</source>
        <translation>Texte OpenDocument (ODT)</translation>
    </message>
    <message>
        <source>每张照片单独的文件</source>
        <translation>Fichiers pour chaque image</translation>
    </message>
    <message>
        <source>保存到</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>报告信息</source>
        <translation>Informations du rapport</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>已选择 %1 张照片</source>
        <translation>%1 images sélectionnées</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>热像报告</source>
        <translation>Rapport thermique</translation>
    </message>
    <message>
        <source>正在准备…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>正在导出：%1</source>
        <translation>Exportation : %1</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>模板文档 (%1)</source>
        <translation>Document du modèle (%1)</translation>
    </message>
</context>
<context>
    <name>BuildingCheck</name>
    <message>
        <source>室内温度与室外温度相同，无法计算 f_Rsi。</source>
        <translation>Les températures intérieure et extérieure sont égales ; f_Rsi ne peut pas être calculé.</translation>
    </message>
    <message>
        <source>室内相对湿度必须大于 0 且不超过 100 %。</source>
        <translation>L’humidité relative intérieure doit être supérieure à 0 et au plus 100 %.</translation>
    </message>
    <message>
        <source>请输入数字。</source>
        <translation>Veuillez saisir des nombres.</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>两个点的原始值相同，无法校准。请选择原始值不同的两个像素。</source>
        <translation>Les deux points ont la même valeur brute : aucun étalonnage n’est possible. Choisissez deux pixels de valeurs brutes différentes.</translation>
    </message>
    <message>
        <source>两个点的温度相同，无法校准。</source>
        <translation>Les deux points ont la même température : aucun étalonnage n’est possible.</translation>
    </message>
    <message>
        <source>增益不能为零，增益和偏移必须是有限的数字。</source>
        <translation>Le gain ne doit pas être nul ; gain et décalage doivent être des nombres finis.</translation>
    </message>
    <message>
        <source>原始值</source>
        <translation>brut</translation>
    </message>
    <message>
        <source>校准至少需要两个点。</source>
        <translation>Un étalonnage nécessite au moins deux points.</translation>
    </message>
    <message>
        <source>参考温度超出了可计算的范围（-223 ℃ 到 2726 ℃）。</source>
        <translation>Une température de référence est hors de la plage calculable (-223 ℃ à 2726 ℃).</translation>
    </message>
    <message>
        <source>℃ = %1 × 原始值 + %2</source>
        <translation>℃ = %1 × brut + %2</translation>
    </message>
    <message>
        <source>原始值 = %1 × L(T) + %2，波段 %3–%4 µm</source>
        <translation>brut = %1 × L(T) + %2, bande %3–%4 µm</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>增益和偏移：℃ = 增益 × 原始值 + 偏移</source>
        <translation>Gain et décalage : ℃ = gain × brut + décalage</translation>
    </message>
    <message>
        <source>选取点 %1</source>
        <translation>Choisir le point %1</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>偏移 (℃)</source>
        <translation>Décalage (℃)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>删除校准</source>
        <translation>Supprimer l’étalonnage</translation>
    </message>
    <message>
        <source>x %1, y %2：原始值 %3</source>
        <translation>x %1, y %2 : valeur brute %3</translation>
    </message>
    <message>
        <source>请点击图像…</source>
        <translation>Cliquez sur l’image…</translation>
    </message>
    <message>
        <source>未选取</source>
        <translation>non choisi</translation>
    </message>
    <message>
        <source>%1 没有校准：显示原始值。</source>
        <translation>%1 n’a pas d’étalonnage : les valeurs brutes sont affichées.</translation>
    </message>
    <message>
        <source>请先在图像上选取两个点。</source>
        <translation>Choisissez d’abord deux points sur l’image.</translation>
    </message>
    <message>
        <source>两点</source>
        <translation>Deux points</translation>
    </message>
    <message>
        <source>在图像上选取两个像素，然后输入相机为它们显示的温度（见相机屏幕或它保存的照片）。</source>
        <translation>Choisissez deux pixels sur l’image, puis saisissez les températures que la caméra affichait pour eux (sur son écran ou dans l’image enregistrée).</translation>
    </message>
    <message>
        <source>残差 %1 %2</source>
        <translation>résidu %1 %2</translation>
    </message>
    <message>
        <source>添加点</source>
        <translation>Ajouter un point</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>辐射：原始值 = G × L(T) + O</source>
        <translation>Luminance : brut = G × L(T) + O</translation>
    </message>
    <message>
        <source>线性：℃ = 增益 × 原始值 + 偏移</source>
        <translation>Linéaire : ℃ = gain × brut + décalage</translation>
    </message>
    <message>
        <source>波段</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>发射率低于 1 时，所输入的是表面的真实温度，按物体参数中的反射温度换算。</source>
        <translation>En dessous de 1, la température saisie est la température réelle de la surface, convertie avec la température réfléchie des paramètres de l’objet.</translation>
    </message>
    <message>
        <source>%1 的校准：%2</source>
        <translation>Étalonnage de %1 : %2</translation>
    </message>
    <message>
        <source>波段的下限必须小于上限。</source>
        <translation>La limite inférieure de la bande doit être inférieure à la limite supérieure.</translation>
    </message>
    <message>
        <source>点 %1 的温度</source>
        <translation>Température du point %1</translation>
    </message>
    <message>
        <source>点 %1 的发射率</source>
        <translation>Émissivité du point %1</translation>
    </message>
    <message>
        <source>波段下限 (µm)</source>
        <translation>Limite inférieure de la bande (µm)</translation>
    </message>
    <message>
        <source>波段上限 (µm)</source>
        <translation>Limite supérieure de la bande (µm)</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>测量复制到右图 →</source>
        <translation>Copier les mesures à droite →</translation>
    </message>
    <message>
        <source>← 测量复制到左图</source>
        <translation>← Copier les mesures à gauche</translation>
    </message>
    <message>
        <source>两张照片使用左图的手动色标和色板。</source>
        <translation>Les deux images utilisent l&apos;échelle manuelle et la palette de l&apos;image de gauche.</translation>
    </message>
    <message>
        <source>两张照片使用同一色标（覆盖两张照片的范围）和左图的色板。</source>
        <translation>Les deux images utilisent une même échelle (couvrant les plages des deux images) et la palette de l&apos;image de gauche.</translation>
    </message>
    <message>
        <source>左图最大 (%1)</source>
        <translation>Gauche max (%1)</translation>
    </message>
    <message>
        <source>右图最大 (%1)</source>
        <translation>Droite max (%1)</translation>
    </message>
    <message>
        <source>最大差 (%1)</source>
        <translation>Écart max (%1)</translation>
    </message>
    <message>
        <source>左图平均 (%1)</source>
        <translation>Gauche moyenne (%1)</translation>
    </message>
    <message>
        <source>右图平均 (%1)</source>
        <translation>Droite moyenne (%1)</translation>
    </message>
    <message>
        <source>平均差 (%1)</source>
        <translation>Écart moyen (%1)</translation>
    </message>
    <message>
        <source>左图 − 右图：蓝 −%1，白 0，红 +%1 %2</source>
        <translation>Gauche − droite : bleu −%1, blanc 0, rouge +%1 %2</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>无法移到回收站</source>
        <translation>Impossible de mettre à la corbeille</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation>Impossible de créer la corbeille %1</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>无法写入回收站 %1：%2</source>
        <translation>Impossible d&apos;écrire dans la corbeille %1 : %2</translation>
    </message>
    <message>
        <source>无法复制到回收站 %1：%2</source>
        <translation>Impossible de le copier dans la corbeille %1 : %2</translation>
    </message>
    <message>
        <source>回收站中的副本与相机中的文件不一致</source>
        <translation>La copie dans la corbeille diffère du fichier de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>DetailsMediaRows</name>
    <message>
        <source>二维码</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>语音备注</source>
        <translation>Note vocale</translation>
    </message>
</context>
<context>
    <name>DifferencePanel</name>
    <message>
        <source>温差</source>
        <translation>Écarts</translation>
    </message>
    <message>
        <source>表达式</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>建议措施</source>
        <translation>Action recommandée</translation>
    </message>
    <message>
        <source>输入的温度</source>
        <translation>Température saisie</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Température atmosphérique</translation>
    </message>
    <message>
        <source>添加温差</source>
        <translation>Ajouter un écart</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>最大值高于</source>
        <translation>Maximum au-dessus de</translation>
    </message>
    <message>
        <source>最小值低于</source>
        <translation>Minimum au-dessous de</translation>
    </message>
    <message>
        <source>设置报警</source>
        <translation>Définir l’alarme</translation>
    </message>
</context>
<context>
    <name>DynamicLabel</name>
    <message>
        <source>MyLabl</source>
        <translation>Mon libellé</translation>
    </message>
</context>
<context>
    <name>ExportEngine</name>
    <message>
        <source>无法重命名临时文件 %1</source>
        <translation>Impossible de renommer le fichier temporaire %1</translation>
    </message>
    <message>
        <source>导出已取消。</source>
        <translation>L&apos;exportation a été annulée.</translation>
    </message>
    <message>
        <source>没有写入任何文件。</source>
        <translation>Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>已写入 %1 个文件到 %2：</source>
        <translation>%1 fichier(s) écrit(s) dans %2 :</translation>
    </message>
    <message>
        <source>%1 项失败：</source>
        <translation>%1 échec(s) :</translation>
    </message>
    <message>
        <source>没有选择文件夹。</source>
        <translation>Aucun dossier n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>%1 不是文件夹。</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>无法在文件夹 %1 中写入文件：%2</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 : %2</translation>
    </message>
    <message>
        <source>无法创建工作簿</source>
        <translation>Impossible de créer le classeur</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>已写入文档：%1</source>
        <translation>Document écrit : %1</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>无法复制或移动此文件。</source>
        <translation>Le fichier n&apos;a pas pu être copié ou déplacé.</translation>
    </message>
    <message>
        <source>以下文件未能粘贴：</source>
        <translation>Ces fichiers n&apos;ont pas été collés :</translation>
    </message>
    <message>
        <source>以及另外 %1 项。</source>
        <translation>...et %1 de plus.</translation>
    </message>
    <message>
        <source>以下项目未能删除：</source>
        <translation>Ces éléments n&apos;ont pas été supprimés :</translation>
    </message>
</context>
<context>
    <name>FindingEvaluator</name>
    <message>
        <source>没有标签为 %1 的测量</source>
        <translation>Aucune mesure n’est étiquetée %1</translation>
    </message>
    <message>
        <source>测量没有数值</source>
        <translation>La mesure n’a pas de valeurs</translation>
    </message>
</context>
<context>
    <name>FindingPanel</name>
    <message>
        <source>有霉变风险</source>
        <translation>risque de moisissure</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Emplacement/composant</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Cause probable</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Recommandation</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>负载</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>露点：%1</source>
        <translation>Point de rosée : %1</translation>
    </message>
    <message>
        <source>f_Rsi 需要温度：请先校准。</source>
        <translation>f_Rsi demande des températures : étalonnez d’abord.</translation>
    </message>
    <message>
        <source>自动（%1）</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>已知</source>
        <translation>Connue</translation>
    </message>
    <message>
        <source>建筑检测条件</source>
        <translation>Conditions du bâtiment</translation>
    </message>
    <message>
        <source>室内温度 T_i</source>
        <translation>Température intérieure T_i</translation>
    </message>
    <message>
        <source>室外温度 T_e</source>
        <translation>Température extérieure T_e</translation>
    </message>
    <message>
        <source>室内相对湿度</source>
        <translation>Humidité relative intérieure</translation>
    </message>
    <message>
        <source>f_Rsi 限值</source>
        <translation>Limite f_Rsi</translation>
    </message>
</context>
<context>
    <name>FindingReport</name>
    <message>
        <source>温度按用户为相机型号 %1 设置的辐射校准（%2–%3 µm 波段）得出，经物体参数修正，以 %4 显示。</source>
        <translation>Les températures proviennent de l’étalonnage en luminance défini par l’utilisateur pour le type de caméra %1 (bande %2–%3 µm), corrigées avec les paramètres de l’objet, et sont affichées en %4.</translation>
    </message>
    <message>
        <source>温度按用户为相机型号 %1 设置的线性校准（由原始值换算）得出，经物体参数修正，以 %2 显示。</source>
        <translation>Les températures proviennent de l’étalonnage linéaire défini par l’utilisateur pour le type de caméra %1 (converti depuis les valeurs brutes), corrigées avec les paramètres de l’objet, et sont affichées en %2.</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Température atmosphérique</translation>
    </message>
    <message>
        <source>负载</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>室内温度 T_i</source>
        <translation>Température intérieure T_i</translation>
    </message>
    <message>
        <source>室外温度 T_e</source>
        <translation>Température extérieure T_e</translation>
    </message>
    <message>
        <source>室内相对湿度 RH_i</source>
        <translation>Humidité relative intérieure RH_i</translation>
    </message>
    <message>
        <source>露点</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>f_Rsi 限值（霉变风险）</source>
        <translation>Limite f_Rsi (risque de moisissure)</translation>
    </message>
    <message>
        <source>建筑检测条件</source>
        <translation>Conditions du bâtiment</translation>
    </message>
    <message>
        <source>未填写</source>
        <translation>non renseignées</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Emplacement/composant</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Cause probable</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Recommandation</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>检测结果汇总</source>
        <translation>Synthèse des constats</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>最大温差</source>
        <translation>Écart le plus grand</translation>
    </message>
    <message>
        <source>建筑风险</source>
        <translation>Risques du bâtiment</translation>
    </message>
    <message>
        <source>电气</source>
        <translation>Électrique</translation>
    </message>
    <message>
        <source>建筑</source>
        <translation>Bâtiment</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>新建文件夹</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>ImageAnalysisK52</name>
    <message>
        <source>此照片的红外数据全为零，无法分析。
%1</source>
        <translation>Les données infrarouges de cette image sont toutes nulles : analyse impossible.
%1</translation>
    </message>
    <message>
        <source>无法读取此文件，或它不是热像仪拍摄的照片。
%1</source>
        <translation>Impossible de lire ce fichier, ou ce n’est pas une image de la caméra thermique.
%1</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>导出 PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>PDF 报告</source>
        <translation>Rapport PDF</translation>
    </message>
    <message>
        <source>没有可见光照片</source>
        <translation>Aucune photo visible</translation>
    </message>
    <message>
        <source>x %1, y %2：原始值 %3</source>
        <translation>x %1, y %2 : valeur brute %3</translation>
    </message>
    <message>
        <source>把鼠标移到图像上可查看该点的原始值</source>
        <translation>Survolez l’image avec la souris pour voir la valeur brute en ce point</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Analyse photo/vidéo</translation>
    </message>
    <message>
        <source>无法保存文件：%1</source>
        <translation>Impossible d’enregistrer le fichier : %1</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>Type de caméra</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>语音备注</source>
        <translation>Note vocale</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>原始值范围</source>
        <translation>Plage des valeurs brutes</translation>
    </message>
    <message>
        <source>最高点</source>
        <translation>Point le plus chaud</translation>
    </message>
    <message>
        <source>最低点</source>
        <translation>Point le plus froid</translation>
    </message>
    <message>
        <source>数值为相机的原始值，未经校准，不是温度（温度单位 %1、距离单位 %2 不适用）。</source>
        <translation>Les valeurs sont les valeurs brutes de la caméra, non étalonnées, et non des températures (l’unité de température %1 et l’unité de distance %2 ne s’appliquent pas).</translation>
    </message>
    <message>
        <source>热像分析报告</source>
        <translation>Rapport d’analyse thermique</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Noir chaud</translation>
    </message>
    <message>
        <source>温度范围</source>
        <translation>Plage de températures</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>VELK Thermal Camera</source>
        <translation>Caméra thermique VELK</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Mon ordinateur</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution IR</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Pris le</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>相机断开连接</source>
        <translation>Caméra déconnectée</translation>
    </message>
    <message>
        <source>设备已失去连接!</source>
        <translation>La caméra a perdu la connexion !</translation>
    </message>
    <message>
        <source>请拔下USB数据线，重新连接并重新启动软件。</source>
        <translation>Débranchez le câble USB, rebranchez-le et redémarrez le logiciel.</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Erreur de fichier !</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Dossier non valide !</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>存在重名文件，是否覆盖?</source>
        <translation>Un fichier portant ce nom existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>命名错误！</source>
        <translation>Nom non valide !</translation>
    </message>
    <message>
        <source>命名已存在！</source>
        <translation>Ce nom existe déjà !</translation>
    </message>
    <message>
        <source>新文件夹名称:</source>
        <translation>Nom du nouveau dossier :</translation>
    </message>
    <message>
        <source>文件名太长！</source>
        <translation>Le nom est trop long !</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Le dossier existe déjà</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>由于找不到explorer.exe,无法执行打开文件夹所在位置功能。</source>
        <translation>Impossible d’afficher le dossier : explorer.exe est introuvable.</translation>
    </message>
    <message>
        <source>由于找不到文件管理器,无法执行打开文件夹所在位置功能。</source>
        <translation>Impossible d’afficher le dossier : aucun gestionnaire de fichiers n’a été trouvé.</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Exporter…</translation>
    </message>
    <message numerus="yes">
        <source>要把这 %n 张照片从相机移到回收站吗?</source>
        <translation>
            <numerusform>Déplacer %n photo de l&apos;appareil vers la corbeille ?</numerusform>
            <numerusform>Déplacer %n photos de l&apos;appareil vers la corbeille ?</numerusform>
        </translation>
    </message>
    <message>
        <source>上次剪切未能完成，以下文件同时留在原文件夹和目标文件夹中：</source>
        <translation>Le dernier couper-coller n&apos;a pas abouti : ces fichiers sont maintenant dans le dossier d&apos;origine et dans le dossier cible :</translation>
    </message>
    <message>
        <source>复制设置</source>
        <translation>Copier la configuration</translation>
    </message>
    <message>
        <source>粘贴设置…</source>
        <translation>Coller la configuration…</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Annuler l&apos;application</translation>
    </message>
</context>
<context>
    <name>IsothermPanel</name>
    <message>
        <source>范围</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>高于</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>低于</source>
        <translation>En dessous</translation>
    </message>
    <message>
        <source>区间</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Limite basse</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Limite haute</translation>
    </message>
    <message>
        <source>颜色…</source>
        <translation>Couleur…</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>占画面</source>
        <translation>Part de l’image</translation>
    </message>
    <message>
        <source>等温线颜色</source>
        <translation>Couleur de l’isotherme</translation>
    </message>
    <message>
        <source>结露风险（低于露点）</source>
        <translation>Risque de condensation (sous le point de rosée)</translation>
    </message>
    <message>
        <source>霉变风险（f_Rsi 低于限值）</source>
        <translation>Risque de moisissure (f_Rsi sous sa limite)</translation>
    </message>
</context>
<context>
    <name>LiveCapture</name>
    <message>
        <source>相机已断开，录制已停止。</source>
        <translation>La caméra a été déconnectée ; l&apos;enregistrement est arrêté.</translation>
    </message>
    <message>
        <source>还没有来自相机的画面。</source>
        <translation>Aucune image n&apos;est encore arrivée de la caméra.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>无法写入 %1。</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>LiveCaptureBar</name>
    <message>
        <source>录像已保存：%1</source>
        <translation>Enregistrement sauvegardé : %1</translation>
    </message>
    <message>
        <source>快照</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>将当前画面保存为 PNG，放入相册文件夹</source>
        <translation>Enregistrer l&apos;image actuelle en PNG dans le dossier de l&apos;album</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>将画面录制为 MJPEG AVI，放入相册文件夹</source>
        <translation>Enregistrer l&apos;image en AVI MJPEG dans le dossier de l&apos;album</translation>
    </message>
    <message>
        <source>3 秒内没有收到相机画面。请检查：相机是否被其他程序占用（设备忙），以及当前用户是否有权限读取 /dev/video*（例如是否属于 video 组）。</source>
        <translation>Aucune image de la caméra depuis 3 s. Vérifiez si un autre programme utilise la caméra (périphérique occupé) et si vous pouvez ouvrir /dev/video* (par exemple, appartenance au groupe video).</translation>
    </message>
    <message>
        <source>快照已保存：%1</source>
        <translation>Instantané enregistré : %1</translation>
    </message>
    <message>
        <source>录制中 %1</source>
        <translation>Enregistrement %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>测量格式无效。</source>
        <translation>La mesure n’est pas écrite correctement.</translation>
    </message>
    <message>
        <source>区域的宽度和高度必须至少为 1 个像素。</source>
        <translation>Une zone doit faire au moins 1 pixel de large et 1 pixel de haut.</translation>
    </message>
    <message>
        <source>测量完全位于图像之外。</source>
        <translation>La mesure se trouve entièrement hors de l’image.</translation>
    </message>
    <message>
        <source>坐标超出允许范围（最大 %1）。</source>
        <translation>Une coordonnée est hors limites (au plus %1).</translation>
    </message>
    <message>
        <source>标签不能为空。</source>
        <translation>Une étiquette ne peut pas être vide.</translation>
    </message>
    <message>
        <source>标签最多 %1 个字符。</source>
        <translation>Une étiquette a au plus %1 caractères.</translation>
    </message>
    <message>
        <source>标签只能包含字母、数字、空格、_ 和 #，且不能以空格开头或结尾。</source>
        <translation>Une étiquette ne contient que des lettres, des chiffres, des espaces, _ et #, et ne commence ni ne finit par une espace.</translation>
    </message>
    <message>
        <source>另一个测量已使用此标签。</source>
        <translation>Une autre mesure porte déjà cette étiquette.</translation>
    </message>
    <message>
        <source>此标签是另一种测量的编号。</source>
        <translation>Cette étiquette est la numérotation d’un autre type de mesure.</translation>
    </message>
    <message>
        <source>多边形需要至少 3 个、至多 %1 个角点，每个角点两个数字。</source>
        <translation>Un polygone demande de 3 à %1 sommets, chacun donné par deux nombres.</translation>
    </message>
    <message>
        <source>区域内没有任何像素中心。</source>
        <translation>La zone ne contient aucun centre de pixel.</translation>
    </message>
</context>
<context>
    <name>MeasurementTable</name>
    <message>
        <source>标签</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>值/平均 (%1)</source>
        <translation>Valeur/moy. (%1)</translation>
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
        <translation>Min en</translation>
    </message>
    <message>
        <source>最大点</source>
        <translation>Max en</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>Pixels</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ObjectParameters</name>
    <message>
        <source>发射率必须大于 0 且不大于 1。</source>
        <translation>L’émissivité doit être supérieure à 0 et au plus égale à 1.</translation>
    </message>
    <message>
        <source>相对湿度必须在 0 到 100 % 之间。</source>
        <translation>L’humidité relative doit être comprise entre 0 et 100 %.</translation>
    </message>
    <message>
        <source>距离不能为负数。</source>
        <translation>La distance ne peut pas être négative.</translation>
    </message>
    <message>
        <source>窗口透过率必须大于 0 且不大于 1。</source>
        <translation>La transmission de la fenêtre doit être supérieure à 0 et au plus égale à 1.</translation>
    </message>
    <message>
        <source>温度必须是高于绝对零度的有限数字。</source>
        <translation>Les températures doivent être des nombres finis au-dessus du zéro absolu.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Température réfléchie</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Température de l’air</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>窗口透过率</source>
        <translation>Transmission de la fenêtre</translation>
    </message>
    <message>
        <source>窗口温度</source>
        <translation>Température de la fenêtre</translation>
    </message>
</context>
<context>
    <name>ObjectParametersPanel</name>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Température réfléchie</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Température de l’air</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>窗口透过率</source>
        <translation>Transmission de la fenêtre</translation>
    </message>
    <message>
        <source>窗口温度</source>
        <translation>Température de la fenêtre</translation>
    </message>
    <message>
        <source>用于此照片</source>
        <translation>Pour cette photo</translation>
    </message>
    <message>
        <source>作为所有照片的默认值</source>
        <translation>Par défaut pour toutes les photos</translation>
    </message>
    <message>
        <source>用于所选测量（发射率、反射温度、距离）</source>
        <translation>Pour la mesure sélectionnée (émissivité, température réfléchie, distance)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>此照片使用默认值</source>
        <translation>Valeurs par défaut pour cette photo</translation>
    </message>
    <message>
        <source>辅助</source>
        <translation>Aides</translation>
    </message>
    <message>
        <source>由所选区域（褶皱铝箔）得出反射温度</source>
        <translation>Température réfléchie d’après la zone sélectionnée (feuille d’aluminium froissée)</translation>
    </message>
    <message>
        <source>求反射温度</source>
        <translation>Trouver la température réfléchie</translation>
    </message>
    <message>
        <source>由所选测量的真实温度得出发射率</source>
        <translation>Émissivité d’après la température réelle de la mesure sélectionnée</translation>
    </message>
    <message>
        <source>真实温度</source>
        <translation>Température réelle</translation>
    </message>
    <message>
        <source>求发射率</source>
        <translation>Trouver l’émissivité</translation>
    </message>
</context>
<context>
    <name>ObjectTemperature</name>
    <message>
        <source>无值：反射、大气或窗口的辐射超过了测得的辐射</source>
        <translation>Pas de valeur : la luminance réfléchie, de l’air ou de la fenêtre dépasse la mesure</translation>
    </message>
    <message>
        <source>无值：超出校准和辐射模型的范围</source>
        <translation>Pas de valeur : hors de la plage de l’étalonnage et du modèle de luminance</translation>
    </message>
</context>
<context>
    <name>Ondavi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>VELK Thermal Camera</source>
        <translation>Caméra thermique VELK</translation>
    </message>
    <message>
        <source>Camera Connection</source>
        <translation>Connexion de la caméra</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Connexion de la caméra en cours. Ne la débranchez pas pendant ce temps !</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>未找到相机。请用 USB 线连接相机并开机，在相机的 USB 设置中选择视频（UVC）模式，然后点击上方的刷新按钮。</source>
        <translation>Aucune caméra trouvée. Branchez la caméra avec son câble USB et allumez-la, choisissez le mode vidéo (UVC) dans les réglages USB de la caméra, puis cliquez sur le bouton d&apos;actualisation ci-dessus.</translation>
    </message>
    <message>
        <source>刷新相机列表</source>
        <translation>Actualiser la liste des caméras</translation>
    </message>
</context>
<context>
    <name>OverlayPanel</name>
    <message>
        <source>偏移 x %1, y %2 像素</source>
        <translation>Décalage x %1, y %2 pixels</translation>
    </message>
    <message>
        <source>叠加方式</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>红外比例/边缘强度</source>
        <translation>Part d&apos;infrarouge / force des contours</translation>
    </message>
    <message>
        <source>画中画大小</source>
        <translation>Taille de l&apos;incrustation</translation>
    </message>
    <message>
        <source>对齐（%1）</source>
        <translation>Alignement (%1)</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>取消选点</source>
        <translation>Annuler la sélection</translation>
    </message>
    <message>
        <source>选一对对应点</source>
        <translation>Choisir une paire de points correspondants</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>此照片没有可见光照片，无法叠加。</source>
        <translation>Cette photo n&apos;a pas de photo visible à superposer.</translation>
    </message>
    <message>
        <source>先点击照片中的一处，再点击红外图像中的同一处。</source>
        <translation>Cliquez un endroit de la photo, puis le même endroit dans l&apos;image infrarouge.</translation>
    </message>
    <message>
        <source>拖动可移动照片，滚轮可缩放；对齐对此型号的所有照片有效。</source>
        <translation>Faites glisser pour déplacer la photo, la molette la met à l&apos;échelle ; l&apos;alignement vaut pour toutes les photos de ce type de caméra.</translation>
    </message>
</context>
<context>
    <name>PasteTask</name>
    <message>
        <source>原文件已不存在。</source>
        <translation>Le fichier d’origine n’existe plus.</translation>
    </message>
    <message>
        <source>无法读取原文件：相机或磁盘可能已断开连接。</source>
        <translation>Impossible de lire le fichier d’origine : la caméra ou le disque a peut-être été déconnecté.</translation>
    </message>
    <message>
        <source>没有读取原文件的权限。</source>
        <translation>Vous n’avez pas l’autorisation de lire le fichier d’origine.</translation>
    </message>
    <message>
        <source>原文件不是普通文件。</source>
        <translation>L’original n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>复制时原文件发生了变化。</source>
        <translation>Le fichier d’origine a changé pendant la copie.</translation>
    </message>
    <message>
        <source>目标文件夹中已有同名项目。</source>
        <translation>Un élément du même nom existe déjà dans le dossier de destination.</translation>
    </message>
    <message>
        <source>目标就是原文件本身。</source>
        <translation>La destination est le fichier d’origine lui-même.</translation>
    </message>
    <message>
        <source>目标磁盘已满。</source>
        <translation>Le disque de destination est plein.</translation>
    </message>
    <message>
        <source>文件太大，目标磁盘无法存放。</source>
        <translation>Le fichier est trop volumineux pour le disque de destination.</translation>
    </message>
    <message>
        <source>目标磁盘为只读。</source>
        <translation>Le disque de destination est en lecture seule.</translation>
    </message>
    <message>
        <source>没有写入目标文件夹的权限。</source>
        <translation>Vous n’avez pas l’autorisation d’écrire dans le dossier de destination.</translation>
    </message>
    <message>
        <source>目标文件夹已不存在。</source>
        <translation>Le dossier de destination n’existe plus.</translation>
    </message>
    <message>
        <source>无法写入目标磁盘：它可能已断开连接或已损坏。</source>
        <translation>Impossible d’écrire sur le disque de destination : il a peut-être été déconnecté ou il est endommagé.</translation>
    </message>
    <message>
        <source>复制失败：%1</source>
        <translation>La copie a échoué : %1</translation>
    </message>
    <message>
        <source>已复制，但原文件所在的磁盘为只读，原文件仍在原处。</source>
        <translation>Copié, mais le disque de l’original est en lecture seule : l’original est toujours à sa place.</translation>
    </message>
    <message>
        <source>已复制，但没有删除原文件的权限，原文件仍在原处。</source>
        <translation>Copié, mais vous n’avez pas l’autorisation de supprimer l’original : il est toujours à sa place.</translation>
    </message>
    <message>
        <source>已复制，但无法删除原文件：相机或磁盘可能已断开连接。</source>
        <translation>Copié, mais l’original n’a pas pu être supprimé : la caméra ou le disque a peut-être été déconnecté.</translation>
    </message>
    <message>
        <source>已复制，但无法删除原文件：%1</source>
        <translation>Copié, mais l’original n’a pas pu être supprimé : %1</translation>
    </message>
</context>
<context>
    <name>PhotoOverlay</name>
    <message>
        <source>画中画</source>
        <translation>Image dans l&apos;image</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>边缘细节</source>
        <translation>Détail des contours</translation>
    </message>
    <message>
        <source>仅等温线处显示红外</source>
        <translation>Infrarouge seulement où une isotherme s&apos;applique</translation>
    </message>
    <message>
        <source>仅红外</source>
        <translation>Infrarouge seul</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>无法保存设置：%1</source>
        <translation>Impossible d’enregistrer les paramètres : %1</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <source>已损坏：长度字段为 %1 字节，数据有 %2 字节</source>
        <translation>endommagée : son champ de longueur indique %1 octets, les données en ont %2</translation>
    </message>
    <message>
        <source>格式未知，%1 字节</source>
        <translation>format inconnu, %1 octets</translation>
    </message>
    <message>
        <source>WAV，长度未知（%1 字节）</source>
        <translation>WAV, durée inconnue (%1 octets)</translation>
    </message>
    <message>
        <source>WAV，%1（%2 字节）</source>
        <translation>WAV, %1 (%2 octets)</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>公司</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>报告日期</source>
        <translation>Date du rapport</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>天气</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>风</source>
        <translation>Vent</translation>
    </message>
</context>
<context>
    <name>ReportHeaderDialog</name>
    <message>
        <source>报告信息</source>
        <translation>Informations du rapport</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>生成报告</source>
        <translation>Créer le rapport</translation>
    </message>
</context>
<context>
    <name>ReportSetup</name>
    <message>
        <source>文件太大，不是报告设置文件</source>
        <translation>Le fichier est trop volumineux pour être une configuration de rapport</translation>
    </message>
    <message>
        <source>文件已损坏或不是报告设置文件：%1</source>
        <translation>Le fichier est endommagé ou n&apos;est pas une configuration de rapport : %1</translation>
    </message>
    <message>
        <source>不是报告设置文件（缺少 %1）</source>
        <translation>Pas une configuration de rapport (%1 manque)</translation>
    </message>
    <message>
        <source>报告设置文件已损坏：%1</source>
        <translation>La configuration de rapport est endommagée : %1</translation>
    </message>
    <message>
        <source>不是报告设置文件</source>
        <translation>Pas une configuration de rapport</translation>
    </message>
    <message>
        <source>此报告设置文件的版本（%1）不受支持</source>
        <translation>La version de cette configuration de rapport (%1) n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>报告设置文件的严重程度等级不完整</source>
        <translation>Le barème de gravité de la configuration est incomplet</translation>
    </message>
    <message>
        <source>报告设置文件的严重程度等级无效（界限须逐级递增）</source>
        <translation>Le barème de gravité de la configuration est invalide (les limites doivent croître d&apos;une classe à l&apos;autre)</translation>
    </message>
    <message>
        <source>报告设置文件的物体参数无效</source>
        <translation>Les paramètres d&apos;objet de la configuration sont invalides</translation>
    </message>
    <message>
        <source>报告设置文件的单位无效</source>
        <translation>Les unités de la configuration sont invalides</translation>
    </message>
    <message>
        <source>报告设置文件中的公司标志不是可读的图片</source>
        <translation>Le logo de la configuration n&apos;est pas une image lisible</translation>
    </message>
    <message>
        <source>报告设置文件中的模板“%1”缺失或名称无效</source>
        <translation>Le modèle « %1 » de la configuration manque ou porte un nom invalide</translation>
    </message>
    <message>
        <source>报告设置文件中的模板“%1”无法读取：%2</source>
        <translation>Le modèle « %1 » de la configuration est illisible : %2</translation>
    </message>
    <message>
        <source>%1：“%2” → “%3”</source>
        <translation>%1 : « %2 » → « %3 »</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unité de distance</translation>
    </message>
    <message>
        <source>严重程度等级将被替换</source>
        <translation>Le barème de gravité sera remplacé</translation>
    </message>
    <message>
        <source>默认物体参数将被替换</source>
        <translation>Les paramètres d&apos;objet par défaut seront remplacés</translation>
    </message>
    <message>
        <source>公司标志将被移除</source>
        <translation>Le logo sera supprimé</translation>
    </message>
    <message>
        <source>公司标志将被替换</source>
        <translation>Le logo sera remplacé</translation>
    </message>
    <message>
        <source>新模板：%1</source>
        <translation>Nouveau modèle : %1</translation>
    </message>
    <message>
        <source>模板将被替换：%1</source>
        <translation>Modèle remplacé : %1</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>无法写入设置文件 %1</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %1</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>温度由您为 %1 设置的校准得出（%2），经物体参数修正，以 %3 显示；相机文件本身只有原始值。</source>
        <translation>Les températures proviennent de l’étalonnage que vous avez défini pour %1 (%2), corrigées avec les paramètres de l’objet, et sont affichées en %3 ; le fichier de la caméra ne contient que des valeurs brutes.</translation>
    </message>
</context>
<context>
    <name>ResultListDialog</name>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>自动（照片的范围）</source>
        <translation>Automatique (plage de l’image)</translation>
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
        <translation>Verrouiller : l’image suivante utilise la même échelle</translation>
    </message>
    <message>
        <source>打开其他照片时保留此手动色标，以便在同一色标上比较照片。</source>
        <translation>Conserve cette échelle manuelle à l’ouverture d’une autre image, pour comparer les images sur une même échelle.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unité de distance</translation>
    </message>
    <message>
        <source>软件手册</source>
        <translation>Manuel du logiciel</translation>
    </message>
    <message>
        <source>语言(Language)</source>
        <translation>Langue(Language)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>PDF模板</source>
        <translation>Modèle PDF</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Dossier d&apos;album par défaut</translation>
    </message>
    <message>
        <source>默认PDF/Excel路径</source>
        <translation>Dossier PDF/Excel par défaut</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>语言:(重启软件生效!)</source>
        <translation>Langue (prend effet au redémarrage du logiciel) :</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>没有找到可以打开 PDF 文件的程序。软件手册在：
%1</source>
        <translation>Aucun programme pour ouvrir les fichiers PDF n&apos;a été trouvé. Le manuel du logiciel se trouve ici :
%1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>公司标志</source>
        <translation>Logo de l’entreprise</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>严重程度等级</source>
        <translation>Barème de gravité</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>无法读取此图片：%1
%2</source>
        <translation>Impossible de lire cette image : %1
%2</translation>
    </message>
    <message>
        <source>自定义模板：%1</source>
        <translation>Modèles personnels : %1</translation>
    </message>
    <message>
        <source>添加模板…</source>
        <translation>Ajouter un modèle…</translation>
    </message>
    <message>
        <source>移除…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>保存模板以编辑…</source>
        <translation>Enregistrer un modèle à modifier…</translation>
    </message>
    <message>
        <source>导出报告设置…</source>
        <translation>Exporter la configuration de rapport…</translation>
    </message>
    <message>
        <source>导入报告设置…</source>
        <translation>Importer une configuration de rapport…</translation>
    </message>
    <message>
        <source>撤销导入</source>
        <translation>Annuler l&apos;import</translation>
    </message>
    <message>
        <source>添加模板</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>报告模板 (*.odt *.docx)</source>
        <translation>Modèles de rapport (*.odt *.docx)</translation>
    </message>
    <message>
        <source>“%1”是预设模板的名称</source>
        <translation>« %1 » est le nom d&apos;un modèle prédéfini</translation>
    </message>
    <message>
        <source>无法保存模板 %1：%2</source>
        <translation>Impossible d&apos;enregistrer le modèle %1 : %2</translation>
    </message>
    <message>
        <source>移除模板</source>
        <translation>Supprimer un modèle</translation>
    </message>
    <message>
        <source>模板:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>无法删除 %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>保存模板以编辑</source>
        <translation>Enregistrer un modèle à modifier</translation>
    </message>
    <message>
        <source>OpenDocument 文本 (*.odt);;Word 文档 (*.docx)</source>
        <translation>Texte OpenDocument (*.odt);;Document Word (*.docx)</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>导出报告设置</source>
        <translation>Exporter la configuration de rapport</translation>
    </message>
    <message>
        <source>报告设置 (*.zip)</source>
        <translation>Configuration de rapport (*.zip)</translation>
    </message>
    <message>
        <source>导入报告设置</source>
        <translation>Importer une configuration de rapport</translation>
    </message>
    <message>
        <source>无法导入 %1：%2</source>
        <translation>Impossible d&apos;importer %1 : %2</translation>
    </message>
    <message>
        <source>此报告设置与当前设置相同，没有需要更改的内容。</source>
        <translation>Cette configuration de rapport est déjà en vigueur : rien ne change.</translation>
    </message>
    <message>
        <source>导入将更改：
%1

之后可以用“撤销导入”恢复。是否导入？</source>
        <translation>L&apos;import modifie :
%1

« Annuler l&apos;import » rétablit la configuration précédente. Importer ?</translation>
    </message>
    <message>
        <source>报告模板</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>无法在此文件夹中写入报告：%1</source>
        <translation>Impossible d&apos;écrire des rapports dans ce dossier : %1</translation>
    </message>
</context>
<context>
    <name>SetupApplier</name>
    <message>
        <source>对象参数</source>
        <translation>Paramètres de l&apos;objet</translation>
    </message>
    <message>
        <source>测量（含各自参数、标签、温差和报警）</source>
        <translation>Mesures (avec leurs paramètres, étiquettes, écarts et alarmes)</translation>
    </message>
    <message>
        <source>温标</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isothermes</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>建筑条件</source>
        <translation>Conditions du bâtiment</translation>
    </message>
    <message>
        <source>文字和箭头</source>
        <translation>Textes et flèches</translation>
    </message>
    <message>
        <source>已应用</source>
        <translation>Appliqué</translation>
    </message>
    <message>
        <source>源图片本身，未更改</source>
        <translation>La source elle-même ; inchangée</translation>
    </message>
    <message>
        <source>无法读取文件，未更改</source>
        <translation>Le fichier est illisible ; inchangé</translation>
    </message>
    <message>
        <source>没有红外图像，未更改</source>
        <translation>Pas d&apos;image infrarouge ; inchangé</translation>
    </message>
    <message>
        <source>已保存的设置已损坏，未更改</source>
        <translation>Sa configuration enregistrée est endommagée ; inchangée</translation>
    </message>
    <message>
        <source>无法保存设置，未更改</source>
        <translation>La configuration ne peut pas être enregistrée ; inchangée</translation>
    </message>
    <message>
        <source>无法读取 %1。</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>%1 没有红外图像。</source>
        <translation>%1 n&apos;a pas d&apos;image infrarouge.</translation>
    </message>
    <message>
        <source>%1 已保存的设置已损坏。</source>
        <translation>La configuration enregistrée de %1 est endommagée.</translation>
    </message>
</context>
<context>
    <name>SetupApplyDialog</name>
    <message>
        <source>应用设置到其他照片</source>
        <translation>Appliquer la configuration à d&apos;autres images</translation>
    </message>
    <message>
        <source>复制此照片设置的以下部分（结论文字不会复制）：</source>
        <translation>Copier ces parties de la configuration (les textes du constat ne sont jamais copiés) :</translation>
    </message>
    <message>
        <source>正在应用设置…</source>
        <translation>Application de la configuration…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>没有像素而未复制的测量：%1</source>
        <translation>mesures omises, sans pixel sur cette image : %1</translation>
    </message>
</context>
<context>
    <name>SetupClipboard</name>
    <message>
        <source>复制设置</source>
        <translation>Copier la configuration</translation>
    </message>
    <message>
        <source>无法复制 %1 的设置：%2</source>
        <translation>Impossible de copier la configuration de %1 : %2</translation>
    </message>
    <message>
        <source>设置已应用到 %1 张照片（共 %2 张）。</source>
        <translation>Configuration appliquée à %1 images sur %2.</translation>
    </message>
    <message>
        <source>已取消，未处理的照片：%1 张。</source>
        <translation>Annulé ; images non traitées : %1.</translation>
    </message>
    <message>
        <source>粘贴设置</source>
        <translation>Coller la configuration</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Annuler l&apos;application</translation>
    </message>
    <message>
        <source>无法撤销应用设置：%1</source>
        <translation>Impossible d&apos;annuler l&apos;application : %1</translation>
    </message>
    <message>
        <source>没有可撤销的应用设置。</source>
        <translation>Aucune application à annuler.</translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 张照片的设置。</source>
        <translation>
            <numerusform>La configuration de %n image a été rétablie.</numerusform>
            <numerusform>Les configurations de %n images ont été rétablies.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeverityScheme</name>
    <message>
        <source>无缺陷</source>
        <translation>Aucun défaut</translation>
    </message>
    <message>
        <source>可能缺陷</source>
        <translation>Défaut possible</translation>
    </message>
    <message>
        <source>很可能缺陷</source>
        <translation>Défaut probable</translation>
    </message>
    <message>
        <source>监视至纠正</source>
        <translation>Surveiller jusqu’à correction</translation>
    </message>
    <message>
        <source>重大缺陷</source>
        <translation>Anomalie majeure</translation>
    </message>
    <message>
        <source>同类部件之间</source>
        <translation>Entre composants similaires</translation>
    </message>
    <message>
        <source>相对环境或参考</source>
        <translation>Par rapport à l’ambiance ou une référence</translation>
    </message>
    <message>
        <source>无需措施</source>
        <translation>Aucune action requise</translation>
    </message>
    <message>
        <source>可能存在缺陷，需进一步调查</source>
        <translation>Défaut possible ; à examiner</translation>
    </message>
    <message>
        <source>很可能存在缺陷，在时间允许时维修</source>
        <translation>Défaut probable ; réparer dès que possible</translation>
    </message>
    <message>
        <source>监视，直至能够采取纠正措施</source>
        <translation>Surveiller jusqu’à ce qu’une correction soit possible</translation>
    </message>
    <message>
        <source>重大缺陷，立即维修</source>
        <translation>Anomalie majeure ; réparer immédiatement</translation>
    </message>
    <message>
        <source>结露风险（表面低于露点）</source>
        <translation>Risque de condensation (surface sous le point de rosée)</translation>
    </message>
    <message>
        <source>霉变风险（f_Rsi 低于限值）</source>
        <translation>Risque de moisissure (f_Rsi sous sa limite)</translation>
    </message>
</context>
<context>
    <name>SeveritySchemeDialog</name>
    <message>
        <source>严重程度等级</source>
        <translation>Barème de gravité</translation>
    </message>
    <message>
        <source>温差（K）超过下限即属于该等级；最低等级含下限本身。</source>
        <translation>Un écart (K) au-dessus d’une limite inférieure appartient à cette classe ; la classe la plus basse inclut sa limite.</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>同类部件之间 (K)</source>
        <translation>Composants similaires (K)</translation>
    </message>
    <message>
        <source>相对环境或参考 (K)</source>
        <translation>Ambiance ou référence (K)</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>建议措施</source>
        <translation>Action recommandée</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>双击选择颜色</source>
        <translation>Double-cliquez pour choisir une couleur</translation>
    </message>
    <message>
        <source>下限必须是数字，并且逐级增大。</source>
        <translation>Les limites inférieures doivent être des nombres croissants d’une classe à l’autre.</translation>
    </message>
</context>
<context>
    <name>TemperatureDifference</name>
    <message>
        <source>平均</source>
        <translation>Moyenne</translation>
    </message>
</context>
<context>
    <name>TemplatePresets</name>
    <message>
        <source>公司</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>报告日期</source>
        <translation>Date du rapport</translation>
    </message>
    <message>
        <source>天气</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>风</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>检测结果汇总</source>
        <translation>Synthèse des constats</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Heure de prise de vue</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>物体参数</source>
        <translation>Paramètres d&apos;objet</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Emplacement/composant</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Cause probable</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Recommandation</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>温差</source>
        <translation>Écarts</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isothermes</translation>
    </message>
</context>
<context>
    <name>TemplateReport</name>
    <message>
        <source>无法打开模板 %1：%2</source>
        <translation>Impossible d&apos;ouvrir le modèle %1 : %2</translation>
    </message>
    <message>
        <source>模板 %1 太大</source>
        <translation>Le modèle %1 est trop volumineux</translation>
    </message>
    <message>
        <source>无法读取模板 %1：%2</source>
        <translation>Impossible de lire le modèle %1 : %2</translation>
    </message>
    <message>
        <source>不是文本文档（%1）</source>
        <translation>Pas un document texte (%1)</translation>
    </message>
    <message>
        <source>既不是 OpenDocument 文本也不是 Word 文档</source>
        <translation>Ni un texte OpenDocument ni un document Word</translation>
    </message>
    <message>
        <source>{{%1}} 不能放在这里</source>
        <translation>{{%1}} ne peut pas se trouver ici</translation>
    </message>
    <message>
        <source>{{%1}} 没有对应的开头</source>
        <translation>{{%1}} n&apos;a pas de début correspondant</translation>
    </message>
    <message>
        <source>{{#%1}} 没有结尾 {{/%1}}</source>
        <translation>{{#%1}} n&apos;a pas de fin {{/%1}}</translation>
    </message>
    <message>
        <source>模板中有未知字段：%1</source>
        <translation>Le modèle contient des champs inconnus : %1</translation>
    </message>
    <message>
        <source>这些照片字段须放在 {{#pictures}} 与 {{/pictures}} 之间（或 {{#findings}} 与 {{/findings}} 之间）：%1</source>
        <translation>Ces champs d&apos;image doivent se trouver entre {{#pictures}} et {{/pictures}} (ou {{#findings}} et {{/findings}}) : %1</translation>
    </message>
    <message>
        <source>已知字段：%1</source>
        <translation>Champs connus : %1</translation>
    </message>
    <message>
        <source>从模板生成 PDF 需要 LibreOffice（soffice），但未安装。文档本身已写好。</source>
        <translation>Le PDF à partir d&apos;un modèle nécessite LibreOffice (soffice), qui n&apos;est pas installé. Le document lui-même a été écrit.</translation>
    </message>
    <message>
        <source>LibreOffice 没有在时限内完成转换</source>
        <translation>LibreOffice n&apos;a pas terminé la conversion à temps</translation>
    </message>
    <message>
        <source>LibreOffice 无法转换：%1</source>
        <translation>LibreOffice n&apos;a pas pu convertir : %1</translation>
    </message>
</context>
<context>
    <name>ThermalPalette</name>
    <message>
        <source>高对比彩虹</source>
        <translation>Arc-en-ciel contrasté</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lave</translation>
    </message>
    <message>
        <source>极地</source>
        <translation>Arctique</translation>
    </message>
    <message>
        <source>琥珀</source>
        <translation>Ambre</translation>
    </message>
</context>
<context>
    <name>TrendWorkbook</name>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>无法创建工作簿</source>
        <translation>impossible de créer le classeur</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Texte QR</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>拍摄时间（UTC）</source>
        <translation>Date de prise de vue (UTC)</translation>
    </message>
    <message>
        <source>无法写入工作簿</source>
        <translation>impossible d&apos;écrire le classeur</translation>
    </message>
    <message>
        <source>无法重命名临时文件</source>
        <translation>impossible de renommer le fichier temporaire</translation>
    </message>
</context>
<context>
    <name>ValueDisplay</name>
    <message>
        <source>无值</source>
        <translation>pas de valeur</translation>
    </message>
</context>
<context>
    <name>ValueSpinBox</name>
    <message>
        <source>大于 %1，至多 %2</source>
        <translation>supérieur à %1, au plus %2</translation>
    </message>
    <message>
        <source>%1 至 %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>不是数字。允许：%1</source>
        <translation>Ce n&apos;est pas un nombre. Autorisé : %1</translation>
    </message>
    <message>
        <source>超出范围。允许：%1</source>
        <translation>Hors limites. Autorisé : %1</translation>
    </message>
</context>
<context>
    <name>VideoDecoder</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>Le fichier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>OpenCV 无法打开此视频：%1</source>
        <translation>OpenCV ne peut pas ouvrir cette vidéo : %1</translation>
    </message>
    <message>
        <source>此视频中没有可读取的帧：%1</source>
        <translation>Cette vidéo n&apos;a aucune image lisible : %1</translation>
    </message>
    <message>
        <source>无法读取第 %1 帧</source>
        <translation>Impossible de lire l&apos;image %1</translation>
    </message>
    <message>
        <source>无法保存文件：%1</source>
        <translation>Impossible d&apos;enregistrer le fichier : %1</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>此视频的帧过大（%1 x %2 像素，上限为 5000 万像素）：%3</source>
        <translation>Les images de cette vidéo sont trop grandes (%1 x %2 pixels, la limite est de 50 mégapixels) : %3</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>这是相机屏幕的录像，不是辐射测温数据：此页不提供温度。</source>
        <translation>Ceci est un enregistrement de l&apos;écran de la caméra, pas des données radiométriques : cette page ne donne aucune température.</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>下一帧</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>导出当前帧 PNG</source>
        <translation>Exporter l&apos;image actuelle en PNG</translation>
    </message>
    <message>
        <source>导出帧范围…</source>
        <translation>Exporter une plage d&apos;images...</translation>
    </message>
    <message>
        <source>%1 帧/秒</source>
        <translation>%1 images/s</translation>
    </message>
    <message>
        <source>帧率未知</source>
        <translation>fréquence d&apos;images inconnue</translation>
    </message>
    <message>
        <source>%1 × %2 · %3 · %4 帧 · 时长 %5</source>
        <translation>%1 × %2 · %3 · %4 images · durée %5</translation>
    </message>
    <message>
        <source>帧 %1 / %2</source>
        <translation>Image %1 / %2</translation>
    </message>
    <message>
        <source>帧 %1 / %2 · %3</source>
        <translation>Image %1 / %2 · %3</translation>
    </message>
    <message>
        <source>无法读取第 %1 帧</source>
        <translation>Impossible de lire l&apos;image %1</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>从第几帧</source>
        <translation>De l&apos;image</translation>
    </message>
    <message>
        <source>到第几帧</source>
        <translation>À l&apos;image</translation>
    </message>
    <message>
        <source>已将 %1 帧保存到：%2</source>
        <translation>%1 images enregistrées dans : %2</translation>
    </message>
    <message>
        <source>只保存了 %1 帧（共 %2 帧）：%3</source>
        <translation>Seules %1 images sur %2 ont été enregistrées : %3</translation>
    </message>
</context>
<context>
    <name>VoiceNoteControl</name>
    <message>
        <source>语音备注</source>
        <translation>Note vocale</translation>
    </message>
    <message>
        <source>%1 / %2 秒</source>
        <translation>%1 / %2 s</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 字节，格式未知</source>
        <translation>%1 octets, format inconnu</translation>
    </message>
    <message>
        <source>已损坏</source>
        <translation>endommagée</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>导出语音备注</source>
        <translation>Exporter la note vocale</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1：%2 未导出。</source>
        <translation>%1 : %2 Non exportée.</translation>
    </message>
    <message>
        <source>WAV 音频 (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
    <message>
        <source>未知格式 (*.bin)</source>
        <translation>Format inconnu (*.bin)</translation>
    </message>
    <message>
        <source>语音备注的格式未知（不是 RIFF/WAVE），已按原样保存为 %1。</source>
        <translation>Le format de la note vocale est inconnu (pas RIFF/WAVE) ; ses octets ont été enregistrés tels quels dans %1.</translation>
    </message>
</context>
<context>
    <name>VoiceNotePlayer</name>
    <message>
        <source>这张照片没有语音备注。</source>
        <translation>Cette photo n&apos;a pas de note vocale.</translation>
    </message>
    <message>
        <source>语音备注已损坏：其长度字段为 %1 字节，而数据有 %2 字节。</source>
        <translation>La note vocale est endommagée : son champ de longueur indique %1 octets, mais les données en contiennent %2.</translation>
    </message>
    <message>
        <source>语音备注的格式未知（不是 WAV），无法播放。可以将其导出。</source>
        <translation>Le format de la note vocale est inconnu (pas WAV) : elle ne peut pas être lue. Vous pouvez l&apos;exporter.</translation>
    </message>
    <message>
        <source>没有可用的音频输出设备，无法播放语音备注。请检查扬声器或耳机是否已连接，音频服务是否在运行。</source>
        <translation>Aucun périphérique de sortie audio : la note vocale ne peut pas être lue. Vérifiez que des haut-parleurs ou un casque sont branchés et que le service audio fonctionne.</translation>
    </message>
    <message>
        <source>语音备注的 WAV 编码无法播放（不是 PCM）。可以将其导出。</source>
        <translation>L&apos;encodage WAV de la note vocale ne peut pas être lu (ce n&apos;est pas du PCM). Vous pouvez l&apos;exporter.</translation>
    </message>
    <message>
        <source>无法读取语音备注：%1</source>
        <translation>Impossible de lire la note vocale : %1</translation>
    </message>
    <message>
        <source>无法播放语音备注：音频输出无法打开。</source>
        <translation>Impossible de lire la note vocale : la sortie audio ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>无法播放语音备注：音频输出出错。</source>
        <translation>Impossible de lire la note vocale : erreur de la sortie audio.</translation>
    </message>
</context>
<context>
    <name>XlsxReport</name>
    <message>
        <source>无法创建工作簿</source>
        <translation>Impossible de créer le classeur</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>最小点 x</source>
        <translation>Min à x</translation>
    </message>
    <message>
        <source>最小点 y</source>
        <translation>Min à y</translation>
    </message>
    <message>
        <source>最大点 x</source>
        <translation>Max à x</translation>
    </message>
    <message>
        <source>最大点 y</source>
        <translation>Max à y</translation>
    </message>
    <message>
        <source>无法添加工作表 %1</source>
        <translation>Impossible d&apos;ajouter la feuille %1</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>240 行 × 320 列，从第 4 行 A 列开始</source>
        <translation>240 lignes × 320 colonnes, à partir de la ligne 4, colonne A</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>文件太大</source>
        <translation>Le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>不是 zip 文件，或文件已损坏：%1</source>
        <translation>Pas un fichier zip, ou le fichier est endommagé : %1</translation>
    </message>
    <message>
        <source>压缩内容太大</source>
        <translation>Le contenu compressé est trop volumineux</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>无法读取 %1：文件已损坏</source>
        <translation>Impossible de lire %1 : le fichier est endommagé</translation>
    </message>
    <message>
        <source>无法写入 zip</source>
        <translation>Impossible d&apos;écrire le fichier zip</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>实时投屏</source>
        <translation>Vue en direct</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Analyse photo/vidéo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
</context>
</TS>
