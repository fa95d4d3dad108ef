-- One value per remittance run: the rejection rows of a run carry it.
CREATE SEQUENCE vorna_fin.sq_execucao_remessa;
